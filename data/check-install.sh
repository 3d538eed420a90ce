#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and checks what lands there:
# exactly the files in the expected list, PNG icons of the size their folder
# names, and a tree that AppStream's validator accepts as a whole.
#   check-install.sh CMAKE BUILD_DIR EXPECTED_LIST
set -euo pipefail
cmake=$1 build=$2 list=$3

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root prefix=$tmp/root/usr

"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" ||
    { cat "$tmp/install.log"; exit 1; }

grep -v '^#' "$list" | LC_ALL=C sort >"$tmp/expected"
(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort) >"$tmp/actual"
if ! diff -u "$tmp/expected" "$tmp/actual"; then
    echo "FAIL: installed files differ from $list (- expected, + installed)"
    exit 1
fi

status=0
for png in "$prefix"/share/icons/hicolor/*x*/apps/*.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")   # e.g. 48x48
    want="${size%x*} x ${size#*x}"
    if ! file -b "$png" | grep -q "^PNG image data, $want,"; then
        echo "FAIL: ${png#"$prefix"/} is not $want: $(file -b "$png")"
        status=1
    fi
done

if [ ! -x "$prefix/bin/bitorama" ]; then
    echo "FAIL: bin/bitorama is not executable"
    status=1
fi

# The desktop entry's Icon and Exec name files that were installed.
for entry in "$prefix"/share/applications/*.desktop; do
    icon=$(sed -n 's/^Icon=//p' "$entry")
    for file in "$prefix"/share/icons/hicolor/scalable/apps/"$icon".svg \
        "$prefix"/share/icons/hicolor/48x48/apps/"$icon".png; do
        if [ ! -f "$file" ]; then
            echo "FAIL: $(basename "$entry") names Icon=$icon, but ${file#"$prefix"/} is not installed"
            status=1
        fi
    done
    exe=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    if [ ! -x "$prefix/bin/$exe" ]; then
        echo "FAIL: $(basename "$entry") runs $exe, but bin/$exe is not installed"
        status=1
    fi
done

# Checks the metainfo against the installed desktop entry (its launchable).
# appstreamcli before 1.0 does not know the <developer> block yet; the
# metainfo's own test accepts exactly that report from it, so the tree check
# lets unknown tags pass there as the least severe hint.
tree_options=()
if appstreamcli --version | grep -q '^AppStream version: 0\.'; then
    tree_options=(--override=unknown-tag=pedantic)
fi
appstreamcli validate-tree --no-net --strict --explain "${tree_options[@]}" "$root" || status=1

exit $status
