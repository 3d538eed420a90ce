#!/usr/bin/env bash
# Builds the benchmarks with optimisation (RelWithDebInfo, in build-bench/) and
# runs them: start-up and memory of bitorama against the floor program, then
# the answer time of the window; each on the offscreen platform and, where
# Xvfb is installed, on xcb under a private Xvfb that this script starts and
# stops; where valgrind is installed, also the instructions each program runs
# up to its first frame, and where they go by part (bench/breakdown.sh). See
# bench/README.md.
#   bench/run.sh [--runs N] [--toggles N] [--resets N]
# BITORAMA_BENCH_BUILD overrides the build folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BITORAMA_BENCH_BUILD:-$root/build-bench}
runs=25 toggles=1000 resets=100
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs=$2; shift 2 ;;
    --toggles) toggles=$2; shift 2 ;;
    --resets) resets=$2; shift 2 ;;
    *) echo "usage: bench/run.sh [--runs N] [--toggles N] [--resets N]" >&2; exit 2 ;;
    esac
done

source "$root/scripts/deps.sh"
bitorama_install_deps "${bitorama_bench_packages[@]}"

# RelWithDebInfo: -O2 plus symbols, so that perf and callgrind can name what
# they find in the same binaries that were measured. bench/ is built only
# when asked for.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBITORAMA_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target bitorama_benchmarks >/dev/null

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The same, quiet environment for both programs: no desktop theme or
# scaling from the caller's session.
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
    QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI QT_DEBUG_PLUGINS QT_LOGGING_RULES \
    XDG_CURRENT_DESKTOP DESKTOP_SESSION WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The offscreen platform's own screen is smaller than the window, which would
# measure the scrolling window; this is the 1920 x 1080 screen at 96 dpi the
# layout was drawn for, as on xcb below.
offscreen="offscreen:configfile=$root/tests/gui/screens/1920x1080.json"

bench() {
    local name=$1 platform=$2
    echo
    QT_QPA_PLATFORM=$platform "$build/bench/bitorama_startup" \
        --shim "$build/bench/libbitorama_firstframe.so" --runs "$runs" --warmup 3 \
        --log "$work/programs-$name.log" \
        "$build/window/bitorama" "$build/bench/bitorama_floor" | tee "$work/startup-$name.txt"
    echo
    QT_QPA_PLATFORM=$platform "$build/bench/bitorama_answer_time" \
        --toggles "$toggles" --resets "$resets" 2>>"$work/programs-$name.log"
}

# Instructions from exec to the first frame, counted by callgrind: the same
# in every run, so it shows a change that the machine's noise would hide. The
# shim has callgrind write its counts out at the first frame (the file's
# first dump, .1); what the program does after it is not counted.
instructions() {
    local program=$1
    shift
    rm -f "$work"/callgrind.out*
    QT_QPA_PLATFORM=$offscreen LD_PRELOAD="$build/bench/libbitorama_firstframe.so" \
        BITORAMA_FRAME_FD=9 valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
        "$program" "$@" 9<>/dev/null >/dev/null 2>&1
    sed -n 's/^summary: \([0-9]*\).*/\1/p' "$work/callgrind.out.1"
}
count_instructions() {
    local size program floor
    size=$(sed -n 's/.*window \([0-9]*x[0-9]*\).*/\1/p' "$work/startup-offscreen.txt" | head -n1)
    program=$(instructions "$build/window/bitorama")
    floor=$(instructions "$build/bench/bitorama_floor" --size "$size")
    echo
    awk -v p="$program" -v f="$floor" 'BEGIN {
        printf "Instructions from exec to the first frame on offscreen (callgrind): bitorama %.1f M, floor %.1f M, ratio %.3f\n", p / 1e6, f / 1e6, p / f }'
}

echo "Tree: $(git -C "$root" describe --always --dirty 2>/dev/null || echo 'not a git checkout')"
echo "Machine: $(nproc) cores, $(uname -sr), load average $(cut -d' ' -f1-3 /proc/loadavg)"
bench offscreen "$offscreen"
if command -v valgrind >/dev/null 2>&1; then
    count_instructions
fi

if command -v Xvfb >/dev/null 2>&1; then
    # -displayfd: Xvfb picks a free display itself and writes its number
    # once it accepts connections.
    Xvfb -displayfd 1 -nolisten tcp -screen 0 1920x1080x24 >"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=":$(head -n1 "$work/display")"
    bench xcb xcb
else
    echo
    echo "Xvfb is not installed: no xcb figures."
fi

# Where the start-up goes, by part, on both platforms.
if command -v valgrind >/dev/null 2>&1; then
    echo
    BITORAMA_BENCH_BUILT=1 BITORAMA_BENCH_BUILD="$build" "$root/bench/breakdown.sh"
fi
