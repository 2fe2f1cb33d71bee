#!/usr/bin/env bash
# CPU share of a running world: Kestovar.exe against the bare blit (the least
# program that shows the same picture), each maximized in a 1600 x 1200 Wine
# desktop with a dense world, at magnifications 1, 2 and 4, measured one after
# the other in one run. The share is the process's user and system time over
# the measured span, in per cent of one core.
#
#   cpu_share.sh KESTOVAR_EXE BARE_BLIT_EXE [SECONDS]     (default 20 s each)
set -u
exe=$1
bare=$2
seconds=${3:-20}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/../../tests/wine/wine-env.sh"

# A prefix of its own, so the tests' desktop size is left alone.
kv_wine_env "$(dirname "$exe")/bench-prefix"
kv_wine_prefix_ready || exit 1

xvfb_pid=
work=$(mktemp -d "${TMPDIR:-/tmp}/kestovar-cpu.XXXXXX")
finish() {
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

for n in $(seq 120 199); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1600x1200x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 50); do
    DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
  done
  if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
    export DISPLAY=":$n"
    break
  fi
  kill "$xvfb_pid" 2>/dev/null
  xvfb_pid=
done
[ -n "$xvfb_pid" ] || { echo "cpu_share: no virtual screen"; exit 1; }
kv_wine_desktop 1600x1200 || exit 1

# dense_world FILE ZOOM: magnification ZOOM, lifetime 255, infinite on, about
# half the cells alive (random bytes, those below 128 made empty).
dense_world() {
  {
    printf "\\x$(printf %02x "$2")\\x00\\x00\\x00"
    printf '\x00\x00\x00\x00\xff\x01'
    head -c 262144 /dev/urandom | tr '\000-\177' '\000'
  } >"$1"
}

# ticks PID: user plus system time of the process so far, in clock ticks.
ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null
}

# share EXE ARGS...: starts the Windows program, lets it settle, and prints
# its CPU share over the measured span.
share() {
  local pid= t0 t1 start
  wine "$@" >/dev/null 2>&1 &
  # The loader hands over to the program's own process: look for it once the
  # picture has been up for a while, by the path it was started with.
  sleep 5
  pid=$(pgrep -n -f -x -- "$(printf '%s' "$*" | sed 's/[][\\.*^$]/\\&/g')" 2>/dev/null)
  [ -n "$pid" ] || { echo "n/a"; return; }
  t0=$(ticks "$pid")
  start=$(date +%s.%N)
  sleep "$seconds"
  t1=$(ticks "$pid")
  local end
  end=$(date +%s.%N)
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  [ -n "$t0" ] && [ -n "$t1" ] || { echo "n/a"; return; }
  awk -v t0="$t0" -v t1="$t1" -v hz="$(getconf CLK_TCK)" -v s="$start" -v e="$end" \
    'BEGIN { printf "%.2f", (t1 - t0) * 100 / hz / (e - s) }'

}

printf '%-14s %14s %14s %7s\n' magnification Kestovar.exe "bare blit" ratio
for zoom in 1 2 4; do
  dense_world "$work/dense$zoom.kvr" "$zoom"
  k=$(share "$exe" "$(winepath -w "$work/dense$zoom.kvr")")
  b=$(share "$bare" "$zoom")
  ratio=n/a
  if [ "$k" != n/a ] && [ "$b" != n/a ]; then
    ratio=$(awk -v k="$k" -v b="$b" 'BEGIN { if (b > 0) printf "%.2f", k / b; else print "n/a" }')
  fi
  printf '%-14s %13s%% %13s%% %7s\n' "$zoom" "$k" "$b" "$ratio"
done
