#!/usr/bin/env bash
# CPU share of a running world: Kestovar.exe against the bare blit (the least
# program that shows the same picture), each maximized in a 1600 x 1200 Wine
# desktop with a dense world, at magnifications 1, 2 and 4. The programs take
# turns within each round, so a change in the machine's load touches both; the
# table gives each one's median over the rounds. The share is the process's
# user and system time over the measured span, in per cent of one core. The
# goal is at most 1.3 times the bare blit's share plus 0.3 points.
#
#   [KESTOVAR_CPU_BEFORE=EXE] cpu_share.sh [--also NAME=EXE]... KESTOVAR_EXE BARE_BLIT_EXE [SECONDS [ROUNDS]]
#
# SECONDS per program and round (default 20), ROUNDS default 3. --also adds
# another build to each round (a column of its own), for comparing two builds
# side by side: of the program, or of the bare blit (told by its name, as in
# cycle_profile.sh), which is started with the magnification alone. Each cell
# is the median with the lowest and highest round after it. With
# KESTOVAR_CPU_CORE set, each measured program runs on that core alone;
# KESTOVAR_CPU_ZOOMS (default "1 2 4") picks the magnifications.
#
# KESTOVAR_CPU_BEFORE=EXE measures an earlier build of the program beside this
# one: a column "before" next to Kestovar.exe and the ratio of the two
# ("vs before", this build's median over the earlier one's). Every round runs
# the programs in turn, in the opposite order to the round before, so neither
# build always follows the other.
set -u
names=() exes=()
if [ -n "${KESTOVAR_CPU_BEFORE:-}" ]; then
  [ -f "$KESTOVAR_CPU_BEFORE" ] || { echo "cpu_share: no program $KESTOVAR_CPU_BEFORE (KESTOVAR_CPU_BEFORE)" >&2; exit 1; }
  names+=(before)
  exes+=("$KESTOVAR_CPU_BEFORE")
fi
while [ "${1:-}" = --also ]; do
  names+=("${2%%=*}")
  exes+=("${2#*=}")
  shift 2
done
exe=$1
bare=$2
seconds=${3:-20}
rounds=${4:-3}
names=(Kestovar.exe "${names[@]}" "bare blit")
exes=("$exe" "${exes[@]}" "$bare")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/bench-screen.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/kestovar-cpu.XXXXXX")
trap 'bench_screen_end; rm -rf "$work"' EXIT
bench_screen "$exe" 1600x1200 || exit 1

# cpu_ns PID: user plus system time of the process's threads so far, in
# nanoseconds: the scheduler's own account, where the clock ticks of
# /proc/PID/stat only sample it (a program that runs a millisecond in a
# hundred is charged a tick now and then, which scatters a short span's share).
cpu_ns() {
  cat "/proc/$1/task/"*/schedstat 2>/dev/null | awk '{ n += $1 } END { if (NR > 0) printf "%.0f", n }'
}

# share EXE ARGS...: starts the Windows program, lets it settle, and prints
# its CPU share over the measured span.
share() {
  local pid t0 t1 start end
  pid=$(bench_start "$@")
  [ -n "$pid" ] || { bench_stop; echo n/a; return; }
  if [ -n "${KESTOVAR_CPU_CORE:-}" ]; then
    taskset -a -p -c "$KESTOVAR_CPU_CORE" "$pid" >/dev/null || { bench_stop; echo n/a; return; }
  fi
  t0=$(cpu_ns "$pid")
  start=$(date +%s.%N)
  sleep "$seconds"
  t1=$(cpu_ns "$pid")
  end=$(date +%s.%N)
  bench_stop
  [ -n "$t0" ] && [ -n "$t1" ] || { echo n/a; return; }
  awk -v t0="$t0" -v t1="$t1" -v s="$start" -v e="$end" 'BEGIN { printf "%.2f", (t1 - t0) / 1e7 / (e - s) }'
}

# median of the numbers in FILE (n/a when there are none).
median() {
  grep -v n/a "$1" 2>/dev/null | sort -n | awk '{ v[NR] = $1 }
    END { if (NR == 0) print "n/a"; else if (NR % 2) printf "%.2f", v[(NR + 1) / 2];
          else printf "%.2f", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# spread of the numbers in FILE: "(lowest-highest)", empty when there are none.
spread() {
  grep -v n/a "$1" 2>/dev/null | grep . | sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 }
    END { if (NR > 0) printf "(%.2f-%.2f)", lo, hi }'
}

# args_for EXE ZOOM: the bare blit takes the magnification, the program the world.
args_for() {
  case ${1##*/} in
    *bare_blit*) printf '%s' "$2" ;;
    *) winepath -w "$work/dense$2.kvr" ;;
  esac
}

read -r -a zooms <<<"${KESTOVAR_CPU_ZOOMS:-1 2 4}"
for ((round = 1; round <= rounds; round++)); do
  for zoom in "${zooms[@]}"; do
    bench_dense_world "$work/dense$zoom.kvr" "$zoom"
    order=("${!exes[@]}")
    if ((round % 2 == 0)); then
      for ((j = 0; j < ${#exes[@]}; j++)); do order[j]=$((${#exes[@]} - 1 - j)); done
    fi
    for i in "${order[@]}"; do
      share "${exes[$i]}" "$(args_for "${exes[$i]}" "$zoom")" >>"$work/share-$i-$zoom"
      echo >>"$work/share-$i-$zoom"
    done
  done
done

last=$((${#exes[@]} - 1))
header=$(printf '%-14s' magnification)
for name in "${names[@]}"; do
  header+=$(printf ' %26s' "$name")
done
if [ -n "${KESTOVAR_CPU_BEFORE:-}" ]; then
  printf '%s %7s %7s %10s\n' "$header" ratio limit "vs before"
else
  printf '%s %7s %7s\n' "$header" ratio limit
fi
for zoom in "${zooms[@]}"; do
  b=$(median "$work/share-$last-$zoom")
  line=$(printf '%-14s' "$zoom")
  for i in "${!exes[@]}"; do
    line+=$(printf ' %26s' "$(median "$work/share-$i-$zoom")% $(spread "$work/share-$i-$zoom")")
  done
  k=$(median "$work/share-0-$zoom")
  ratio=n/a limit=n/a
  if [ "$k" != n/a ] && [ "$b" != n/a ]; then
    ratio=$(awk -v k="$k" -v b="$b" 'BEGIN { if (b > 0) printf "%.2f", k / b; else print "n/a" }')
    limit=$(awk -v b="$b" 'BEGIN { printf "%.2f%%", 1.3 * b + 0.3 }')
  fi
  if [ -n "${KESTOVAR_CPU_BEFORE:-}" ]; then
    p=$(median "$work/share-1-$zoom") versus=n/a
    if [ "$k" != n/a ] && [ "$p" != n/a ]; then
      versus=$(awk -v k="$k" -v p="$p" 'BEGIN { if (p > 0) printf "%.2f", k / p; else print "n/a" }')
    fi
    printf '%s %7s %7s %10s\n' "$line" "$ratio" "$limit" "$versus"
  else
    printf '%s %7s %7s\n' "$line" "$ratio" "$limit"
  fi
done
echo "(medians of $rounds rounds of $seconds s each; ratio and limit for Kestovar.exe)"
