# The benchmarks' virtual screen and Wine desktop; sourced by cpu_share.sh and
# cycle_profile.sh. Sets DISPLAY and leaves the X server's pid in bench_xvfb_pid.
# Wine runs in a prefix of its own beside the program, so the tests' desktop
# size is left alone.

bench_xvfb_pid=

# bench_screen EXE WxH: a prefix beside EXE, a free X display of that size,
# and a Wine desktop filling it. Fails with a message when one cannot be had.
bench_screen() {
  local exe=$1 size=$2 n
  . "$(dirname "${BASH_SOURCE[0]}")/../../tests/wine/wine-env.sh"
  kv_wine_env "$(cd "$(dirname "$exe")" && pwd)/bench-prefix"
  kv_wine_prefix_ready || return 1
  for n in $(seq 120 199); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    bench_xvfb_pid=$!
    for _ in $(seq 1 50); do
      DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1 && break
      sleep 0.1
    done
    if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
      export DISPLAY=":$n"
      break
    fi
    kill "$bench_xvfb_pid" 2>/dev/null
    bench_xvfb_pid=
  done
  [ -n "$bench_xvfb_pid" ] || { echo "bench: no virtual screen" >&2; return 1; }
  kv_wine_desktop "$size"
}

# bench_screen_end: every program of the prefix and the X server ended.
bench_screen_end() {
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  [ -n "$bench_xvfb_pid" ] && kill "$bench_xvfb_pid" 2>/dev/null
  bench_xvfb_pid=
}

# bench_dense_world FILE ZOOM: magnification ZOOM, lifetime 255, infinite on,
# about half the cells alive (random bytes, those below 128 made empty).
bench_dense_world() {
  {
    printf "\\x$(printf %02x "$2")\\x00\\x00\\x00"
    printf '\x00\x00\x00\x00\xff\x01'
    head -c 262144 /dev/urandom | tr '\000-\177' '\000'
  } >"$1"
}

# bench_start EXE ARGS...: starts the Windows program in the background and,
# once its picture has been up for a while, prints the pid of its own process
# (the loader hands over to it), found by the command line it was started with.
# Wine's own messages go to BENCH_LOG when it is set.
bench_start() {
  wine "$@" >/dev/null 2>"${BENCH_LOG:-/dev/null}" &
  sleep "${BENCH_SETTLE:-5}"
  pgrep -n -f -x -- "$(printf '%s' "$*" | sed 's/[][\\.*^$]/\\&/g')" 2>/dev/null
}

# bench_stop: ends the programs of the prefix, keeping the screen.
bench_stop() {
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
}
