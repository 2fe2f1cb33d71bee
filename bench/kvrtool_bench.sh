#!/usr/bin/env bash
# The speed of `kvrtool run` on a dense 512 x 512 soup (each cell alive with
# probability one half), against Golly's bgolly with QuickLife on the same soup
# on the same torus (rule B3/S23:T512,512), measured in one run. With a Windows
# build given as well, it is timed under Wine (prefix $KESTOVAR_WINEPREFIX).
#   kvrtool_bench.sh [-n GENERATIONS] KVRTOOL [KVRTOOL.EXE]
# Each rate leaves out the start and the file work: the time of a run of N
# generations less that of a run of none.
set -u -o pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
generations=20000
if [ "${1:-}" = -n ]; then
  generations=$2
  shift 2
fi
if [ $# -lt 1 ]; then
  echo "usage: kvrtool_bench.sh [-n GENERATIONS] KVRTOOL [KVRTOOL.EXE]" >&2
  exit 2
fi
absolute() { printf '%s/%s' "$(cd "$(dirname "$1")" && pwd)" "$(basename "$1")"; }
kvrtool=$(absolute "$1")
windows=
[ -n "${2:-}" ] && windows=$(absolute "$2")
command -v bgolly >/dev/null 2>&1 || { echo "kvrtool bench: bgolly is not installed (Debian package golly)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

awk 'BEGIN {
  srand(1)
  print "x = 512, y = 512, rule = B3/S23:T512,512"
  for (y = 0; y < 512; y++) {
    line = ""
    for (x = 0; x < 512; x++) line = line (rand() < 0.5 ? "o" : "b")
    print line (y < 511 ? "$" : "!")
  }
}' >soup.rle

now() { date +%s.%N; }

# measure COMMAND...: the wall-clock seconds the command takes into $elapsed; it must succeed.
measure() {
  local t0 t1
  t0=$(now)
  "$@" >/dev/null || { echo "kvrtool bench: $* failed" >&2; exit 1; }
  t1=$(now)
  elapsed=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.4f", b - a }')
}

# rate N SECONDS_N SECONDS_0: generations a second.
rate() {
  awk -v n="$1" -v t="$2" -v t0="$3" 'BEGIN { d = t - t0; if (d <= 0) d = 1e-9; printf "%.0f", n / d }'
}

"$kvrtool" import soup.rle --infinite -o infinite.kvr || exit 1
"$kvrtool" import soup.rle -o ageing.kvr || exit 1
echo "kvrtool bench: a dense 512 x 512 soup, $generations generations"

measure "$kvrtool" run infinite.kvr -n 0 -o out.kvr --quiet
s0=$elapsed
measure "$kvrtool" run infinite.kvr -n "$generations" -o out.kvr --quiet
s=$elapsed
kv_rate=$(rate "$generations" "$s" "$s0")
printf '  %-40s %8.2f s %10s generations a second\n' "kvrtool run, infinite switch on" "$s" "$kv_rate"
measure "$kvrtool" run ageing.kvr -n "$generations" -o out.kvr --quiet
s=$elapsed
printf '  %-40s %8.2f s %10s generations a second\n' "kvrtool run, ageing (lifetime 32)" "$s" \
  "$(rate "$generations" "$s" "$s0")"

measure bgolly -a QuickLife -q -q -m 0 soup.rle
g0=$elapsed
measure bgolly -a QuickLife -q -q -m "$generations" soup.rle
g=$elapsed
golly_rate=$(rate "$generations" "$g" "$g0")
printf '  %-40s %8.2f s %10s generations a second\n' "bgolly -a QuickLife, same soup and torus" "$g" "$golly_rate"

if [ -n "$windows" ]; then
  [ -n "${KESTOVAR_WINEPREFIX:-}" ] || { echo "kvrtool bench: KESTOVAR_WINEPREFIX is not set" >&2; exit 1; }
  wine_run=("$here/../tests/wine/wine-run.sh" "--prefix=$KESTOVAR_WINEPREFIX")
  # Starting a Windows program takes a varying part of a second: more
  # generations, and the quicker of two empty runs.
  wine_generations=$((generations * 5))
  measure "${wine_run[@]}" "$windows" run infinite.kvr -n 0 -o out.kvr --quiet
  w0=$elapsed
  measure "${wine_run[@]}" "$windows" run infinite.kvr -n 0 -o out.kvr --quiet
  w0=$(awk -v a="$w0" -v b="$elapsed" 'BEGIN { print (a < b ? a : b) }')
  measure "${wine_run[@]}" "$windows" run infinite.kvr -n "$wine_generations" -o out.kvr --quiet
  w=$elapsed
  printf '  %-40s %8.2f s %10s generations a second\n' "kvrtool.exe under Wine, $wine_generations generations" \
    "$w" "$(rate "$wine_generations" "$w" "$w0")"
fi

awk -v k="$kv_rate" -v g="$golly_rate" 'BEGIN {
  ratio = k / (g > 0 ? g : 1)
  printf "  kvrtool is %.1f times as fast as QuickLife\n", ratio
  printf "  goals: 10,000 generations a second %s; 30 times QuickLife %s\n",
    (k >= 10000 ? "met" : "NOT met"), (ratio >= 30 ? "met" : "NOT met")
}'
