#!/usr/bin/env bash
# Where the start-up goes, by part, for bitorama and the floor program: the
# instructions from exec to the first frame (callgrind, with the first-frame
# shim, which writes the counts out at that frame), the heap held at its peak
# (massif) and the resident memory at the first frame by what is mapped
# (/proc/PID/smaps, read by bitorama_startup). On the offscreen platform and,
# where Xvfb is installed, on xcb under a private Xvfb. The parts are the
# patterns in bench/breakdown/parts.txt. See bench/README.md.
#   bench/breakdown.sh [--platform offscreen|xcb] [--keep DIR]
# --keep: leave the callgrind, massif and smaps files in DIR.
# BITORAMA_BENCH_BUILD overrides the build folder; BITORAMA_BENCH_BUILT=1
# (set by bench/run.sh) skips the build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BITORAMA_BENCH_BUILD:-$root/build-bench}
here=$root/bench/breakdown
platforms="offscreen xcb" keep=
while [ $# -gt 0 ]; do
    case "$1" in
    --platform) platforms=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    *) echo "usage: bench/breakdown.sh [--platform offscreen|xcb] [--keep DIR]" >&2; exit 2 ;;
    esac
done

if [ -z "${BITORAMA_BENCH_BUILT:-}" ]; then
    source "$root/scripts/deps.sh"
    bitorama_install_deps "${bitorama_bench_packages[@]}"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBITORAMA_BENCH=ON >/dev/null
    cmake --build "$build" --parallel "$(nproc)" --target bitorama_benchmarks >/dev/null
fi
if ! command -v valgrind >/dev/null 2>&1; then
    echo "valgrind is not installed: no breakdown." >&2
    exit 0
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    if [ -n "$keep" ]; then
        mkdir -p "$keep"
        cp -r "$work"/. "$keep"/
    fi
    rm -rf "$work"
}
trap cleanup EXIT

unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
    QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI QT_DEBUG_PLUGINS QT_LOGGING_RULES \
    XDG_CURRENT_DESKTOP DESKTOP_SESSION WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
shim=$build/bench/libbitorama_firstframe.so
program=$build/window/bitorama floor=$build/bench/bitorama_floor

# Runs a program once under a valgrind tool with the shim; the report socket
# is /dev/null, so the program ends right after its first frame.
under() {
    local platform=$1
    shift
    QT_QPA_PLATFORM=$platform LD_PRELOAD="$shim" BITORAMA_FRAME_FD=9 \
        valgrind "$@" 9<>/dev/null >/dev/null 2>&1
}

# "LEVEL<TAB>PART<TAB>A<TAB>B" lines of two programs' figures, as a table.
table() {
    local unit=$1 scale=$2
    awk -F'\t' -v unit="$unit" -v scale="$scale" '
        $2 == "total" { ta = $3; tb = $4 }
        { level[NR] = $1; part[NR] = $2; a[NR] = $3; b[NR] = $4 }
        END {
            printf "  %-66s %10s %6s %10s %6s %10s\n", "part", "bitorama", "share", "floor", "share", "difference"
            for (i = 1; i <= NR; ++i) {
                indent = level[i] == "-" ? "" : substr("        ", 1, 2 * level[i])
                printf "  %-66s %10.2f %5.1f%% %10.2f %5.1f%% %+10.2f\n", indent part[i],
                    a[i] / scale, ta ? 100 * a[i] / ta : 0, b[i] / scale, tb ? 100 * b[i] / tb : 0,
                    (a[i] - b[i]) / scale
            }
            printf "  (%s)\n", unit
        }'
}

breakdown() {
    local platform=$1 name=$2 size dir=$work/$2
    mkdir -p "$dir"
    # Resident memory at the first frame, and the window's size for the floor.
    QT_QPA_PLATFORM=$platform "$build/bench/bitorama_startup" --shim "$shim" --runs 1 --warmup 1 \
        --maps "$dir" --log "$dir/programs.log" "$program" "$floor" >"$dir/startup.txt"
    size=$(sed -n 's/.*window \([0-9]*x[0-9]*\).*/\1/p' "$dir/startup.txt")
    for who in bitorama floor; do
        local binary=$program arguments=()
        [ "$who" = floor ] && binary=$floor arguments=(--size "$size")
        under "$platform" --tool=callgrind --callgrind-out-file="$dir/callgrind.$who" \
            "$binary" "${arguments[@]}"
        # The first dump is the one the shim asked for at the first frame.
        callgrind_annotate --inclusive=yes --tree=caller --threshold=100 "$dir/callgrind.$who.1" \
            >"$dir/annotate.$who"
        perl "$here/parts.pl" "$here/parts.txt" "$dir/annotate.$who" >"$dir/parts.$who"
        under "$platform" --tool=massif --depth=60 --threshold=0.1 --massif-out-file="$dir/massif.$who" \
            "$binary" "${arguments[@]}"
        awk -F'|' -f "$here/massif.awk" "$here/parts.txt" "$dir/massif.$who" >"$dir/heap.$who"
        awk -v build="$build" -f "$here/memory.awk" "$dir/$(basename "$binary").smaps" |
            sort >"$dir/rss.$who"
    done

    echo
    echo "Instructions from exec to the first frame on $name, by part (callgrind, inclusive):"
    paste "$dir/parts.bitorama" <(cut -f3 "$dir/parts.floor") | table "millions of instructions" 1e6
    echo
    echo "Heap held at its peak on $name, by part (massif; the peak comes at the first frame):"
    paste "$dir/heap.bitorama" <(cut -f3 "$dir/heap.floor") | table "KiB" 1024
    echo
    echo "Resident memory at the first frame on $name, by mapping (/proc/PID/smaps):"
    join -t $'\t' -a1 -a2 -e 0 -o 0,1.2,2.2 "$dir/rss.bitorama" "$dir/rss.floor" |
        awk -F'\t' '{ print "0\t" $1 "\t" $2 * 1024 "\t" $3 * 1024 }' | sort -t $'\t' -k3,3nr >"$dir/rss.both"
    {
        cat "$dir/rss.both"
        awk '/^VmRSS:/ { r[++n] = $2 } /^VmHWM:/ { h[++m] = $2 }
            END {
                printf "-\ttotal (VmRSS)\t%d\t%d\n", r[1] * 1024, r[2] * 1024
                printf "-\tVmHWM (peak so far)\t%d\t%d\n", h[1] * 1024, h[2] * 1024
            }' "$dir/$(basename "$program").status" "$dir/$(basename "$floor").status"
    } | sed 's/total (VmRSS)/total/' | table "KiB; shares of VmRSS at the frame" 1024
}

echo "Tree: $(git -C "$root" describe --always --dirty 2>/dev/null || echo 'not a git checkout')"
echo "Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
for platform in $platforms; do
    case "$platform" in
    offscreen)
        # The 1920 x 1080 screen at 96 dpi that the layout was drawn for.
        breakdown "offscreen:configfile=$root/tests/gui/screens/1920x1080.json" offscreen ;;
    xcb)
        if ! command -v Xvfb >/dev/null 2>&1; then
            echo "Xvfb is not installed: no xcb figures."
            continue
        fi
        Xvfb -displayfd 1 -nolisten tcp -screen 0 1920x1080x24 >"$work/display" 2>"$work/xvfb.log" &
        xvfb_pid=$!
        for _ in $(seq 100); do
            [ -s "$work/display" ] && break
            sleep 0.1
        done
        [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
        DISPLAY=":$(head -n1 "$work/display")" breakdown xcb xcb ;;
    *) echo "unknown platform $platform" >&2; exit 2 ;;
    esac
done
