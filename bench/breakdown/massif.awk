# Heap at massif's peak snapshot by part, for bench/breakdown.sh: the bytes
# allocated (and still held at the peak) while a function of the part was
# on the stack, with the same parts and rule as parts.awk.
#   awk -F'|' -f massif.awk parts.txt massif.out
function trim(s) {
    gsub(/^[ \t]+|[ \t]+$/, "", s)
    return s
}
function partOf(name,    i) {
    if (name in memo)
        return memo[name]
    for (i = 1; i <= parts; ++i)
        if (name ~ pattern[i])
            return memo[name] = i
    return memo[name] = 0
}
FNR == NR {
    if ($0 ~ /^#/ || $0 ~ /^[ \t]*$/)
        next
    ++parts
    level[parts] = trim($1)
    title[parts] = trim($2)
    p = $0
    sub(/^[^|]*\|[^|]*\| */, "", p)
    pattern[parts] = trim(p)
    next
}
/^snapshot=/ { snapshot = $0; next }
/^heap_tree=peak/ { inPeak = 1; next }
/^heap_tree=/ { inPeak = 0; next }
/^mem_heap_B=/ { heap = substr($0, 12); next }
/^mem_heap_extra_B=/ { extra = substr($0, 18); next }
inPeak && /^ *n[0-9]+: [0-9]+ / {
    if (!peakSeen) {
        peakHeap = heap
        peakExtra = extra
        peakSeen = 1
    }
    line = $0
    match(line, /^ */)
    depth = RLENGTH
    sub(/^ *n[0-9]+: /, "", line)
    bytes = line
    sub(/ .*/, "", bytes)
    # "0x...: Function (file:line)" or "in N places, ..."
    name = line
    sub(/^[0-9]+ +(0x[0-9A-F]+: )?/, "", name)
    # the file as callgrind_annotate would give it, before the function
    file = ""
    if (match(name, / \([^()]*:[0-9]+\)$/)) {
        file = substr(name, RSTART + 2, RLENGTH - 3)
        sub(/:[0-9]+$/, "", file)
        name = substr(name, 1, RSTART - 1)
    }
    key = file ":" name
    part = partOf(key)
    # Parts of the frames between this one and the allocation.
    for (d in open)
        if (d + 0 >= depth)
            delete open[d]
    inner = 0
    for (d in open)
        if (open[d] == part && part != 0)
            inner = 1
    open[depth] = part
    if (part != 0 && !inner)
        held[part] += bytes
}
END {
    for (i = 1; i <= parts; ++i)
        printf "%s\t%s\t%d\n", level[i], title[i], held[i]
    printf "-\ttotal\t%d\n", peakHeap
    printf "-\tmalloc overhead\t%d\n", peakExtra
}
