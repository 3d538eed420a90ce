# Groups the resident memory of /proc/PID/smaps by what is mapped, for
# bench/breakdown.sh: prints "GROUP<TAB>KiB" for each group, largest first
# is left to the caller. The program's own build folder is BUILD.
#   awk -v build=DIR -f memory.awk NAME.smaps
function group(path) {
    if (path == "[heap]")
        return "heap (malloc arena)"
    if (path == "")
        return "anonymous (large blocks, thread arenas, stacks)"
    if (path == "[stack]")
        return "main stack"
    if (path ~ /^\[/)
        return "kernel (vdso, vvar)"
    if (path ~ /SYSV|memfd:|^\/dev\/shm|^\/dev\/dri|^\/memfd/)
        return "shared memory (X images)"
    if (path ~ /\/fontconfig\//)
        return "fontconfig caches"
    if (path ~ /\.(ttf|otf|ttc|pfb|pfa|woff2?)$/)
        return "font files"
    if (index(path, build) == 1)
        return "program (its binary, shim)"
    if (path ~ /\/plugins\//)
        return "Qt plugins"
    if (path ~ /\/libQt6/)
        return "Qt libraries"
    if (path ~ /\/(libc|libm|libstdc\+\+|libgcc_s|ld-linux)[-.]/)
        return "C and C++ runtime"
    if (path ~ /\.so(\.[0-9]+)*$/)
        return "other libraries"
    return "other files"
}
/^[0-9a-f]+-[0-9a-f]+ / {
    path = ""
    for (i = 6; i <= NF; ++i)
        path = path (i > 6 ? " " : "") $i
    current = group(path)
    next
}
/^Rss:/ {
    rss[current] += $2
}
END {
    for (g in rss)
        if (rss[g] > 0)
            printf "%s\t%d\n", g, rss[g]
}
