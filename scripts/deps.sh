# Sourced by the scripts: installs the Debian packages a task needs when any
# is missing, with apt-get as root or through sudo otherwise.
#   bitorama_install_deps [EXTRA_PACKAGE ...]
# An entry "a|b" stands for packages that do the same under different names
# in different releases: one installed is enough, and otherwise the first
# one the release's package lists offer is installed. The lists decide, not
# the release's name, so the next release needs no change here.

# Building and starting the program (scripts/run): the compiler, CMake, Qt 6
# (qt6-base-dev brings the test module, the tools and the xcb platform
# plugin), Qt's Wayland platform plugin for a Wayland session without X, and
# the fonts the window asks for, and Qt's own texts in German (key names in
# the menus, Qt's dialogs).
bitorama_packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-wayland qt6-translations-l10n
    fonts-liberation
)

# What the web edition adds (scripts/web): Debian's em++ for the core as
# WebAssembly, fontTools (with Brotli for WOFF2) to cut the fonts down, Node
# for assembling and serving the page.
bitorama_web_packages=(emscripten python3-fonttools python3-brotli nodejs fontconfig)

# What the tests add (scripts/test).
bitorama_test_packages=(
    xvfb xdotool x11-utils # tst_startup: the window's class and icon on a private X server
    openbox                # tst_window_manager: the window framed by a real window manager
    fonts-dejavu-core      # a sans face other than Liberation for the window tests
    desktop-file-utils appstream file # data/: desktop entry, metainfo, icon sizes
    dpkg-dev lintian                  # data/: the Debian package and lintian on it
    "${bitorama_web_packages[@]}" chromium # web/: the page in headless Chromium,
    firefox-esr webkit2gtk-driver          # and in Firefox and WebKitGTK (on Xvfb)
)
# npm for the browser drivers; a Node from outside Debian brings its own.
command -v npm >/dev/null 2>&1 || bitorama_test_packages+=(npm)

# What the fuzz targets add (scripts/fuzz): clang and its libFuzzer and
# sanitizer runtimes (the release's default clang), and Qt for the command line.
bitorama_fuzz_packages=(clang libclang-rt-dev)

# What the benchmarks add (bench/run.sh): Xvfb for the xcb figures, valgrind
# for the instructions to the first frame.
bitorama_bench_packages=(xvfb valgrind)

bitorama_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# The first of the names in "a|b|..." that the package lists offer.
bitorama_offered() {
    local name candidate
    for name in ${1//|/ }; do
        candidate=$(apt-cache policy "$name" 2>/dev/null | sed -n 's/^ *Candidate: *//p')
        if [ -n "$candidate" ] && [ "$candidate" != "(none)" ]; then
            echo "$name"
            return 0
        fi
    done
    return 1
}

bitorama_install_deps() {
    local missing=() entry name
    for entry in "${bitorama_packages[@]}" "$@"; do
        for name in ${entry//|/ }; do
            bitorama_installed "$name" && continue 2
        done
        missing+=("$entry")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "error: need root or sudo to install: ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq || return 1
    local install=()
    for entry in "${missing[@]}"; do
        if ! name=$(bitorama_offered "$entry"); then
            echo "error: the package lists offer none of: ${entry//|/, }" >&2
            return 1
        fi
        install+=("$name")
    done
    echo "Installing missing packages: ${install[*]}"
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${install[@]}"
}
