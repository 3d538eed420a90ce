#!/usr/bin/env bash
# Builds the web edition into build-web/bench-site and measures it in
# Debian's headless Chromium. Options go to run.mjs (--runs N, --clicks N).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/web" --build "$root/build-web/bench-site" >/dev/null
[ -d "$root/web/node_modules/playwright-core" ] ||
    (cd "$root/web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
exec node "$root/bench/web/run.mjs" "$root/build-web/bench-site" "$@"
