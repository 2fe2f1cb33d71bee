# Helpers for end-to-end tests: start Kestovar.exe under Wine as a user would
# and read the screen back. Sourced by the test scripts.

# kv_e2e_init EXE: the program, the prefix's environment, a scratch folder.
kv_e2e_init() {
  exe=$1
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  . "$here/../wine/wine-env.sh"
  kv_wine_env "${KESTOVAR_WINEPREFIX:-$(dirname "$exe")/wineprefix}"
  kv_wine_prefix_ready || exit 1
  [ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: the test command provides one"; exit 1; }
  work=$(mktemp -d "${TMPDIR:-/tmp}/kestovar-e2e.XXXXXX")
  trap 'kv_e2e_cleanup' EXIT
}

kv_e2e_cleanup() {
  [ -n "${kv_pid:-}" ] && kill "$kv_pid" 2>/dev/null
  # The tests after this one must find no server of ours on its way out.
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  rm -rf "$work"
}

# kv_start ARGS...: starts the program and waits until its picture is on the screen.
kv_start() {
  wine "$exe" "$@" >"$work/program.log" 2>&1 &
  kv_pid=$!
  kv_wait_picture
}

# kv_start_minimized ARGS...: the same, started as a shortcut set to "Minimized" starts it.
kv_start_minimized() {
  wine start /min /wait /unix "$exe" "$@" >"$work/program.log" 2>&1 &
  kv_pid=$!
  kv_wait_picture
}

# kv_wait_picture: waits until the program's picture is on the screen, in two
# screenshots in a row, and a moment more: a window that has just been shown
# may not take the keyboard yet.
kv_wait_picture() {
  local seen=0 end=$((SECONDS + 120))
  while [ "$SECONDS" -lt "$end" ]; do
    sleep 0.3
    kv_shot "$work/wait.png" 2>/dev/null
    if [ "$(kv_bbox "$work/wait.png" 000060 | cut -d' ' -f1)" -ge 64 ] 2>/dev/null; then
      seen=$((seen + 1))
      [ "$seen" -ge 2 ] && sleep 1 && return 0
    else
      seen=0
    fi
  done
  echo "the program's picture did not appear"; cat "$work/program.log"; return 1
}

# kv_key KEYS: keys to the program's active window (xdotool names, e.g. alt+F4).
kv_key() {
  local target
  target=$(xdotool search --name 'Wine desktop' 2>/dev/null | head -n 1)
  if [ -n "$target" ]; then
    xdotool windowfocus --sync "$target" 2>/dev/null
    xdotool key --window "$target" --clearmodifiers "$@"
  else
    xdotool key --clearmodifiers "$@"
  fi
}

# kv_answer KEY: answers a message box centred on the screen: a click to make
# it the active window, then the key (Return for OK).
kv_answer() {
  local w h
  read -r w h <<<"$(xdotool getdisplaygeometry)"
  xdotool mousemove $((w / 2)) $((h / 2)) click 1
  sleep 0.3
  kv_key "${1:-Return}"
}

# kv_answer_until_end: answers the program's message with Enter, again while
# the box may still be on its way, until the program ends; "yes" when it did.
kv_answer_until_end() {
  local i
  for i in $(seq 1 20); do
    kv_answer Return
    sleep 1
    kill -0 "$kv_pid" 2>/dev/null || { echo yes; return; }
  done
  echo no
}

# kv_stop: ends the program as a user would (Alt+F4), then makes sure.
kv_stop() {
  local attempt i
  # A busy machine may lose the first Alt+F4: a second one after a while.
  for attempt in 1 2; do
    kv_key alt+F4
    for i in $(seq 1 50); do
      kill -0 "$kv_pid" 2>/dev/null || break 2
      sleep 0.1
    done
  done
  kill "$kv_pid" 2>/dev/null
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  kv_pid=
}

# kv_until SECONDS COMMAND...: runs the command (a test of the screen, say)
# every 0.3 s until it succeeds; fails when it has not within the time.
kv_until() {
  local end=$((SECONDS + $1))
  shift
  while :; do
    "$@" && return 0
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.3
  done
}

# kv_press_until KEYS COMMAND...: presses the keys (kv_key names, separated by
# blanks, one after the other) and waits up to 10 s for the command to
# succeed; presses them again, twice at most, should a busy machine have lost them.
kv_press_until() {
  local keys=$1 attempt k
  shift
  for attempt in 1 2 3; do
    for k in $keys; do
      kv_key "$k"
      sleep 0.5
    done
    kv_until 10 "$@" && return 0
  done
  return 1
}

# kv_shot FILE: a PNG of the whole screen.
kv_shot() {
  xwd -root -silent | convert xwd:- -alpha off "png:$1"
}

# kv_pixel FILE X Y: the pixel's colour as RRGGBB.
kv_pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

# kv_bbox FILE RRGGBB: "W H X Y" of the box around every pixel of that colour.
kv_bbox() {
  convert "$1" -fill black +opaque "#$2" -fill white -opaque "#$2" -format '%@' info: 2>/dev/null |
    sed 's/[x+]/ /g'
}

# kv_count FILE RRGGBB W H X Y: how many pixels of the colour lie in the region.
kv_count() {
  convert "$1" -crop "$3x$4+$5+$6" +repage -fill black +opaque "#$2" -fill white -opaque "#$2" \
    -format '%[fx:round(mean*w*h)]' info:
}

# kv_world FILE ZOOM LIFETIME INFINITE: an empty world file with these settings.
kv_world() {
  head -c 262154 /dev/zero >"$1"
  printf "\\x$(printf %02x "$2")" | dd of="$1" bs=1 seek=0 conv=notrunc status=none
  printf "\\x$(printf %02x "$3")" | dd of="$1" bs=1 seek=8 conv=notrunc status=none
  printf "\\x$(printf %02x "$4")" | dd of="$1" bs=1 seek=9 conv=notrunc status=none
}

# kv_cell FILE ROW COL VALUE: sets one cell (the file runs column by column).
kv_cell() {
  printf "\\x$(printf %02x "$4")" | dd of="$1" bs=1 seek=$((10 + $3 * 512 + $2)) conv=notrunc status=none
}

failures=0
check() {
  local what=$1 got=$2 want=$3
  if [ "$got" = "$want" ]; then
    echo "ok: $what"
  else
    echo "FAILED: $what: got '$got', want '$want'"
    failures=$((failures + 1))
  fi
}
