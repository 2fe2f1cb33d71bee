#!/usr/bin/env bash
# Where a paint cycle's time goes: each program runs maximized in a 1600 x 1200
# Wine desktop with a dense world, at one magnification, first under Wine's
# server trace (the requests its UI thread makes to wineserver, per cycle, by
# kind), then under perf (its CPU time per cycle, by the module it was spent in).
# A cycle is one tick of the 100 ms timer: one step and one paint of the picture.
#
#   cycle_profile.sh ZOOM SECONDS EXE...   (the bare blit is told by its name)
set -u
zoom=$1
seconds=$2
shift 2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/bench-screen.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/kestovar-profile.XXXXXX")
trap 'bench_screen_end; [ -n "${BENCH_KEEP:-}" ] || rm -rf "$work"' EXIT
bench_screen "$1" 1600x1200 || exit 1
bench_dense_world "$work/dense.kvr" "$zoom"

args_for() {
  case ${1##*/} in
    *bare_blit*) printf '%s' "$zoom" ;;
    *) winepath -w "$work/dense.kvr" ;;
  esac
}

for exe in "$@"; do
  arg=$(args_for "$exe")
  echo "== ${exe#"$PWD"/} at magnification $zoom"

  # Server requests: those of the thread that set the 100 ms timer, from its
  # tenth tick on (start-up left out), over the distinct WM_TIMER messages it
  # took from then. The server writes the trace where its first client's
  # errors go: a fresh one.
  bench_stop
  WINEDEBUG=+server BENCH_LOG=$work/trace BENCH_SETTLE=$seconds bench_start "$exe" "$arg" >/dev/null
  bench_stop
  thread=$(grep -E '^[0-9a-f]{4}: set_win_timer\(.*rate=00000064' "$work/trace" | head -n 1 | cut -c1-4)
  grep -E "^${thread:-none}: " "$work/trace" | awk -v skip=10 '
    /msg=00000113, / && match($0, /time=[0-9a-f]+/) {
      t = substr($0, RSTART + 5, RLENGTH - 5)
      if (!(t in seen)) { seen[t] = 1; ticks++ }
    }
    # A request, not the reply ("name() = ...").
    ticks > skip && match($0, /^[0-9a-f]+: [a-z_]+\(/) && $0 !~ /^[0-9a-f]+: [a-z_]+\(\) = / {
      n[substr($0, 7, RLENGTH - 7)]++
    }
    END { for (k in n) print n[k], k; print ticks - skip - 1, "=cycles" }' >"$work/requests"
  cycles=$(awk '$2 == "=cycles" { print $1 }' "$work/requests")
  if [ "${cycles:-0}" -gt 0 ]; then
    grep -v '=cycles' "$work/requests" | sort -rn |
      awk -v c="$cycles" '{ all += $1; if (NR <= 12) printf "  %-28s %6.1f\n", $2, $1 / c }
        END { printf "  %-28s %6.1f   (wineserver requests per cycle, %d cycles)\n", "all", all / c, c }'
  else
    echo "  too few timer ticks in the trace"
  fi

  # CPU time by module.
  if command -v perf >/dev/null 2>&1; then
    pid=$(bench_start "$exe" "$arg")
    if [ -n "$pid" ] && perf record -q -e cpu-clock -F 4000 -p "$pid" -o "$work/perf.data" -- sleep "$seconds" \
      >/dev/null 2>&1; then
      perf report -q -i "$work/perf.data" --sort dso --stdio 2>/dev/null |
        awk 'NF >= 2 && $1 ~ /%$/ { printf "  %-28s %7s\n", $2, $1 }' | head -n 12
      samples=$(perf report -q -i "$work/perf.data" --stdio --sort dso -F overhead,sample 2>/dev/null |
        awk '{ n += $2 } END { print n + 0 }')
      awk -v n="$samples" -v s="$seconds" 'BEGIN { printf "  %-28s %6.0f us CPU per cycle (%d samples at 4 kHz)\n",
        "all", n / 4000 / (s * 10) * 1e6, n }'
    else
      echo "  perf could not record here"
    fi
    bench_stop
  fi
done
