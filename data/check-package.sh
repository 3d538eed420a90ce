#!/usr/bin/env bash
# Builds the Debian package from the build tree into a temporary folder and
# checks it: exactly the files in the expected list under /usr, an executable
# program, and Depends naming the Qt libraries (found by dpkg-shlibdeps) as
# well as the fonts added by hand, and Recommends naming Qt's Wayland plugin.
#   check-package.sh CPACK CPACK_CONFIG EXPECTED_LIST PROGRAM
set -euo pipefail
cpack=$1 config=$2 list=$3 program=$4

source "$(dirname "${BASH_SOURCE[0]}")/build-package.sh"

status=0
dpkg-deb -c "$deb" >"$tmp/contents"
grep -v '^#' "$list" | sed 's|^|usr/|' | LC_ALL=C sort >"$tmp/expected"
awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$tmp/contents" | LC_ALL=C sort >"$tmp/actual"
if ! diff -u "$tmp/expected" "$tmp/actual"; then
    echo "FAIL: package files differ from $list (- expected, + packaged)"
    status=1
fi
if ! grep -Eq '^-rwxr-xr-x .* \./usr/bin/bitorama$' "$tmp/contents"; then
    echo "FAIL: usr/bin/bitorama is missing or not executable"
    status=1
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for pkg in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation; do
    if ! grep -Eq "(^|, )$pkg( |,|$)" <<<"$depends"; then
        echo "FAIL: Depends does not name $pkg"
        status=1
    fi
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
if ! grep -Eq "(^|, )qt6-wayland( |,|$)" <<<"$recommends"; then
    echo "FAIL: Recommends does not name qt6-wayland"
    status=1
fi

section=$(dpkg-deb -f "$deb" Section)
if [ "$section" != education ]; then
    echo "FAIL: Section is '$section', not education"
    status=1
fi

exit $status
