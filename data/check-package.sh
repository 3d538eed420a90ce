#!/usr/bin/env bash
# Builds the Debian package from the build tree into a temporary folder and
# checks it: exactly the files in the expected list under /usr, an executable
# program, and Depends naming the Qt libraries (found by dpkg-shlibdeps) as
# well as the fonts added by hand, and Recommends naming Qt's Wayland plugin
# and Qt's German texts.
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

# The Qt packages are the ones that hold the libraries the program loads on
# this system, whatever the release calls them (libqt6core6 on Debian 12,
# libqt6core6t64 since the 64-bit time move of Debian 13).
qt_packages=()
for lib in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6; do
    path=$(ldd "$program" | awk -v lib="$lib" '$1 == lib { print $3 }')
    owner=$( [ -n "$path" ] && dpkg -S "$(readlink -f "$path")" 2>/dev/null | sed -n '1s/:.*//p')
    if [ -z "$owner" ]; then
        echo "FAIL: no Debian package holds $lib as the program loads it (${path:-not found})"
        status=1
        continue
    fi
    qt_packages+=("$owner")
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for pkg in "${qt_packages[@]}" fonts-liberation; do
    if ! grep -Eq "(^|, )$pkg( |,|$)" <<<"$depends"; then
        echo "FAIL: Depends does not name $pkg"
        status=1
    fi
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
for pkg in qt6-wayland qt6-translations-l10n; do
    if ! grep -Eq "(^|, )$pkg( |,|$)" <<<"$recommends"; then
        echo "FAIL: Recommends does not name $pkg"
        status=1
    fi
done

section=$(dpkg-deb -f "$deb" Section)
if [ "$section" != education ]; then
    echo "FAIL: Section is '$section', not education"
    status=1
fi

exit $status
