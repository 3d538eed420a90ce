#!/usr/bin/env bash
# Builds the Debian package from the build tree into a temporary folder and
# runs lintian on it: any error (E:) or warning (W:) fails; the remaining
# informational tags (I:) are listed.
#   check-lintian.sh CPACK CPACK_CONFIG LINTIAN PROGRAM
set -euo pipefail
cpack=$1 config=$2 lintian=$3 program=$4

if ! command -v "$lintian" >/dev/null 2>&1; then
    echo "FAIL: lintian is not installed (scripts/test installs it)"
    exit 1
fi

source "$(dirname "${BASH_SOURCE[0]}")/build-package.sh"

# -I shows the I: tags as well, --info explains every tag shown.
status=0
"$lintian" --fail-on error,warning --display-info --info --tag-display-limit 0 "$deb" \
    >"$tmp/lintian.log" 2>&1 || status=$?
cat "$tmp/lintian.log"
if [ $status -ne 0 ] || grep -Eq '^[EW]: ' "$tmp/lintian.log"; then
    echo "FAIL: lintian reports errors or warnings (exit status $status)"
    exit 1
fi
echo "OK: no lintian error or warning"
