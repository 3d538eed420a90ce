#!/usr/bin/env bash
# The web edition's tests for CTest: builds the site with scripts/web and
# runs the tests in Debian's headless Chromium. Skipped (exit 77) only when
# em++, Chromium or Node are not installed; scripts/test installs them.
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
if [ ! -d "$web/node_modules/playwright-core" ] || [ ! -d "$web/node_modules/axe-core" ]; then
    (cd "$web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
cd "$web"
export BITORAMA_SITE=$site BITORAMA_REPLAY=$replay
# One file, one browser at a time (Node 18 has no --test-concurrency).
failed=0
for file in layout behaviour address access offline random compact; do
    node --test "tests/$file.test.mjs" || failed=1
done
exit $failed
