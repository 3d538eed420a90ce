#!/usr/bin/env bash
# The web edition's tests for CTest: builds the site with scripts/web, runs
# the tests in Debian's headless Chromium, then the engine subset
# (engines.test.mjs) in Firefox ESR and WebKitGTK. Skipped (exit 77) when
# em++, Chromium or Node are not installed, and after the other tests when
# Firefox or WebKitWebDriver is not; scripts/test installs them all.
#   run.sh --site DIR --replay PROGRAM
set -euo pipefail
web=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
root=$(dirname "$web")
site="" replay=""
while [ $# -gt 0 ]; do
    case "$1" in
    --site) site=$2; shift 2 ;;
    --replay) replay=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done

for tool in em++ node npm; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
chromium=${BITORAMA_CHROMIUM:-/usr/bin/chromium}
[ -x "$chromium" ] || { echo "SKIP: $chromium is not installed"; exit 77; }

"$root/scripts/web" --build "$site"
for module in playwright-core axe-core puppeteer-core selenium-webdriver; do
    if [ ! -d "$web/node_modules/$module" ]; then
        (cd "$web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
        break
    fi
done
cd "$web"
export BITORAMA_SITE=$site BITORAMA_REPLAY=$replay
# One file, one browser at a time (Node 18 has no --test-concurrency).
failed=0
for file in layout behaviour scenarios aids address access offline random compact; do
    node --test "tests/$file.test.mjs" || failed=1
done
skipped=0
for engine in firefox webkit; do
    absent=$(node -e "import('./tests/engines.mjs').then((m) => console.log(m.missing('$engine').join(' ')))")
    if [ -n "$absent" ]; then
        echo "SKIP: $engine: not installed: $absent"
        skipped=1
        continue
    fi
    BITORAMA_ENGINE=$engine node --test tests/engines.test.mjs || failed=1
done
[ $failed = 0 ] && [ $skipped = 1 ] && exit 77
exit $failed
