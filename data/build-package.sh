# Sourced by the package checks: builds the Debian package from the build
# tree into a temporary folder $tmp, removed on exit, and sets $deb to it.
# Expects $cpack, $config and $program.

if [ ! -x "$program" ]; then
    echo "FAIL: $program is not built; build everything before running the tests"
    exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cpack" -G DEB --config "$config" -B "$tmp" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; exit 1; }
debs=("$tmp"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    cat "$tmp/cpack.log"
    echo "FAIL: expected one .deb in the output, found: ${debs[*]}"
    exit 1
fi
deb=${debs[0]}
echo "Package: $(basename "$deb")"
