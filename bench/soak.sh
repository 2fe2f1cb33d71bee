#!/usr/bin/env bash
# Soak of the program under Wine: four panes at magnification 4 for a given
# time, with the soak build's probe logging memory, GDI and USER objects and
# handles from inside the process (bench/win32/SoakProbe.cpp).
#
#   bench/soak.sh EXE MINUTES OUTDIR LISTER
#
# EXE is the soak build's Kestovar.exe, LISTER the tests' window lister
# (kestovar_window_list.exe), which tells when the program's window is active. DISPLAY (a virtual screen with the
# Wine desktop maximizing windows) and WINEPREFIX must be set up; kestovar.sh
# soak does that. Drives the program as a user would: the magnification menu,
# then View > Split placed with Enter, then one page of the scroll bars towards
# the middle of the picture. Writes OUTDIR/soak.log (the probe's lines and the
# verdict), OUTDIR/four-panes.png and OUTDIR/end.png. Exits 0 when nothing grew.
# KESTOVAR_SOAK_WARMUP (seconds, 60) and KESTOVAR_SOAK_SLACK_KB (memory that may
# come and go between the first and the last sample, 512) can be set.
set -u -o pipefail

exe=$1 minutes=$2 out=$3 kv_lister=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/../tests/e2e/screen.sh"

mkdir -p "$out"
work=$out
log=$out/soak.log
rm -f "$log" "$out"/*.png
warmup=${KESTOVAR_SOAK_WARMUP:-60}
slack_kb=${KESTOVAR_SOAK_SLACK_KB:-512}
duration=$((minutes * 60))
every=300
[ "$duration" -lt 1200 ] && every=30
export KESTOVAR_SOAK_LOG="Z:$(printf '%s' "$log" | tr / '\\')"
export KESTOVAR_SOAK_WARMUP=$warmup KESTOVAR_SOAK_SECONDS=$duration KESTOVAR_SOAK_EVERY=$every

note() { printf 'soak: %s\n' "$*"; }

# The probe's last state line.
last_state() { grep '^state:' "$log" 2>/dev/null | tail -n 1; }
state_has() { last_state | grep -q -- "$1"; }

stop_program() {
  [ -n "${kv_pid:-}" ] || return 0
  local i how=
  kv_key alt+F4
  for i in $(seq 1 50); do kill -0 "$kv_pid" 2>/dev/null || { how="closed on Alt+F4"; break; }; sleep 0.1; done
  if [ -z "$how" ]; then
    # The world changed since it was made: the save prompt, answered No.
    kv_answer n
    for i in $(seq 1 50); do kill -0 "$kv_pid" 2>/dev/null || { how="closed on Alt+F4, save prompt answered No"; break; }; sleep 0.1; done
  fi
  if [ -z "$how" ]; then
    kill "$kv_pid" 2>/dev/null
    how="did not close; ended"
  fi
  wait "$kv_pid" 2>/dev/null
  kv_pid=
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  note "program $how"
}
trap 'stop_program' EXIT

note "starting $exe: ${minutes} min after a warm-up of ${warmup} s, a sample every ${every} s"
wine "$exe" >"$out/program.log" 2>&1 &
kv_pid=$!
kv_wait_picture || exit 1
kv_until 20 state_has '^state:' || { note "the probe wrote nothing to $log"; exit 1; }

# Magnification 4 from the menu: the third popup, its first submenu, the fourth item.
zoomed=
for attempt in 1 2 3; do
  kv_key Escape Escape
  for k in alt+v Right Right Down Down Down Return; do kv_key "$k"; sleep 0.4; done
  kv_until 10 state_has 'zoom=4' && { zoomed=1; break; }
done
[ -n "$zoomed" ] || { note "magnification 4 was not reached: $(last_state)"; exit 1; }

# View > Split, placed halfway on both axes by Enter: two rows and two columns.
split=
for attempt in 1 2 3; do
  kv_key Escape
  for k in alt+v p Return; do kv_key "$k"; sleep 0.6; done
  kv_until 10 state_has ' ready' && { split=1; break; }
done
[ -n "$split" ] || { note "four panes at magnification 4 were not reached: $(last_state)"; exit 1; }

# One page right on each column's bar and two down on each row's: the panes
# look at the middle of the picture, where the world was seeded.
read -r sw sh <<<"$(xdotool getdisplaygeometry)"
for p in "$((sw * 33 / 100)) $((sh - 34))" "$((sw * 82 / 100)) $((sh - 34))" \
  "$((sw - 11)) $((sh * 31 / 100))" "$((sw - 11)) $((sh * 31 / 100))" \
  "$((sw - 11)) $((sh * 77 / 100))" "$((sw - 11)) $((sh * 77 / 100))"; do
  # shellcheck disable=SC2086
  xdotool mousemove $p click 1
  sleep 0.4
done
xdotool mousemove $((sw / 2)) 40
note "$(last_state | sed 's/^state: //')"
sleep 5
kv_shot "$out/four-panes.png"
note "screenshot of the four panes: $out/four-panes.png"

# Wait for the probe's last sample, showing each sample as it comes.
deadline=$((SECONDS + warmup + duration + 300))
shown=0
while :; do
  n=$(grep -c '^sample:' "$log")
  if [ "$n" -gt "$shown" ]; then
    grep '^sample:' "$log" | sed -n "$((shown + 1)),${n}p" | cut -d'|' -f1 | sed 's/^/soak: /'
    shown=$n
  fi
  grep -qx done "$log" && break
  kill -0 "$kv_pid" 2>/dev/null || { note "the program ended during the soak"; kv_pid=; exit 1; }
  [ "$SECONDS" -ge "$deadline" ] && { note "no last sample in time"; exit 1; }
  sleep 5
done
kv_shot "$out/end.png"
note "screenshot at the end: $out/end.png"
stop_program

# field NAME LINE: the value of NAME=... in the line.
field() { printf '%s\n' "$2" | tr ' ' '\n' | sed -n "s/^$1=//p" | head -n 1 | tr -d '+'; }

start=$(grep '^sample: start ' "$log")
end=$(grep '^sample: end ' "$log")
verdict=ok
why=()
for f in gdi user handles; do
  a=$(field "$f" "$start") b=$(field "$f" "$end")
  why+=("$f $a -> $b")
  [ "$b" -le "$a" ] || verdict=GROWS
done
for f in ws_kb commit_kb; do
  a=$(field "$f" "$start") b=$(field "$f" "$end")
  why+=("$f $a -> $b ($((b - a)) kB)")
  [ $((b - a)) -le "$slack_kb" ] || verdict=GROWS
done
if grep '^sample:' "$log" | grep -v -q 'panes=2x2 zoom=4 extent4_panes=4 '; then
  verdict=FAILED
  why+=("a sample was taken outside the state of four panes at magnification 4")
fi
y0=$(field years "$start") y1=$(field years "$end")
why+=("years $y0 -> $y1")
[ "$y1" -gt "$y0" ] || { verdict=FAILED; why+=("the world did not run"); }
line="verdict: $verdict from t=$(field t "$start") s to t=$(field t "$end") s: $(IFS=,; printf '%s' "${why[*]}" | sed 's/,/, /g') (memory may differ by ${slack_kb} kB)"
printf '%s\n' "$line" >>"$log"
note "$line"
[ "$verdict" = ok ]
