# Sourced by the scripts: installs the Debian packages a task needs when any
# is missing, with apt-get as root or through sudo otherwise.
#   bitorama_install_deps [EXTRA_PACKAGE ...]

# Building and starting the program (scripts/run): the compiler, CMake, Qt 6
# (qt6-base-dev brings the test module, the tools and the xcb platform
# plugin), Qt's Wayland platform plugin for a Wayland session without X, and
# the fonts the window asks for.
bitorama_packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-wayland
    fonts-liberation
)

# What the web edition adds (scripts/web): Debian's em++ for the core as
# WebAssembly, fontTools (with Brotli for WOFF2) to cut the fonts down, Node
# for assembling and serving the page.
bitorama_web_packages=(emscripten python3-fonttools python3-brotli nodejs fontconfig)

# What the tests add (scripts/test).
bitorama_test_packages=(
    xvfb xdotool x11-utils # tst_startup: the window's class and icon on a private X server
    fonts-dejavu-core      # a sans face other than Liberation for the window tests
    desktop-file-utils appstream file # data/: desktop entry, metainfo, icon sizes
    dpkg-dev lintian                  # data/: the Debian package and lintian on it
    "${bitorama_web_packages[@]}" chromium # web/: the page in headless Chromium
)
# npm for the browser driver; a Node from outside Debian brings its own.
command -v npm >/dev/null 2>&1 || bitorama_test_packages+=(npm)

# What the benchmarks add (bench/run.sh): Xvfb for the xcb figures, valgrind
# for the instructions to the first frame.
bitorama_bench_packages=(xvfb valgrind)

bitorama_install_deps() {
    local missing=() pkg
    for pkg in "${bitorama_packages[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "error: need root or sudo to install: ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq &&
        "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
