#!/usr/bin/env bash
# Validates the AppStream metainfo with every hint shown (--pedantic): any
# error, warning, info or pedantic hint fails.
# The metainfo names its maker in a <developer> block, which AppStream 1.0
# brought in place of the top-level <developer_name>; appstreamcli before 1.0
# (Debian 12) does not know the element yet and calls it an unknown tag. That
# one report is accepted from those versions, nothing else.
#   check-metainfo.sh APPSTREAMCLI METAINFO
set -uo pipefail
appstreamcli=$1 metainfo=$2

if ! command -v "$appstreamcli" >/dev/null 2>&1; then
    echo "FAIL: appstreamcli is not installed (scripts/test installs it)"
    exit 1
fi

version=$("$appstreamcli" --version | sed -n 's/^AppStream version: *//p')
echo "appstreamcli $version"
report=$("$appstreamcli" validate --no-net --pedantic --explain "$metainfo" 2>&1)
status=$?
echo "$report"

issues=$(grep -E '^[EWIP]: ' <<<"$report" || true)
if [ "${version%%.*}" = 0 ]; then
    issues=$(grep -Ev '^I: [^ ]+:[0-9]+: unknown-tag developer$' <<<"$issues" || true)
fi
if [ -n "$issues" ]; then
    echo "FAIL: the metainfo is not clean:"
    echo "$issues"
    exit 1
fi
if [ $status -ne 0 ] && ! grep -q 'unknown-tag developer' <<<"$report"; then
    echo "FAIL: appstreamcli exit status $status"
    exit 1
fi
echo "OK: metainfo valid"
