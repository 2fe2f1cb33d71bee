# Helpers for end-to-end tests: start Kestovar.exe under Wine as a user would
# and read the screen back. Sourced by the test scripts.

# kv_e2e_init EXE DDE_CLIENT WINDOW_LIST: the program, the prefix's
# environment, a scratch folder, and the tool that reads the windows.
kv_e2e_init() {
  exe=$1
  kv_lister=${3:-}
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  . "$here/../wine/wine-env.sh"
  kv_wine_env "${KESTOVAR_WINEPREFIX:-$(dirname "$exe")/wineprefix}"
  kv_wine_prefix_ready || exit 1
  [ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: the test command provides one"; exit 1; }
  [ -f "$kv_lister" ] || { echo "no window lister (the third argument)"; exit 1; }
  read -r kv_screen_w kv_screen_h <<<"$(xdotool getdisplaygeometry)"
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

# kv_windows TITLE: what the shown windows of that exact title hold (the
# window lister's lines: "window X Y W H", then per child "ID X Y W H",
# class and text, tab-separated); fails when there is none.
kv_windows() {
  wine "$kv_lister" "$1" 2>/dev/null </dev/null
}

# kv_shown TITLE, kv_gone TITLE: whether a window of that title is on the screen.
kv_shown() { kv_windows "$1" >/dev/null; }
kv_gone() {
  kv_windows "$1" >/dev/null
  [ $? -eq 1 ]
}

# kv_active TITLE: a window of that title is the active one, which takes the keys.
kv_active() { kv_windows "$1" | head -n 1 | tr -d '\r' | grep -q $'\tactive$'; }

# kv_menu_open: whether a menu is open.
kv_menu_open() { wine "$kv_lister" --menu >/dev/null 2>&1 </dev/null; }
kv_menu_closed() { ! kv_menu_open; }

# kv_box_text TITLE: the texts a message box of that title shows, one a line.
kv_box_text() {
  kv_windows "$1" | tr -d '\r' | awk -F'\t' '$2 == "Static" && $3 != "" { print $3 }'
}

# kv_wait_box TITLE SECONDS: waits for a box of that title to show its text,
# prints the text; fails when none came.
kv_wait_box() {
  local end=$((SECONDS + $2)) text
  while :; do
    text=$(kv_box_text "$1")
    [ -n "$text" ] && { printf '%s\n' "$text"; return 0; }
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.3
  done
}

# kv_child TITLE CLASS [TEXT]: "X Y W H" of the window's first shown child of
# that class (and text).
kv_child() {
  kv_windows "$1" | tr -d '\r' | awk -F'\t' -v c="$2" -v t="${3-}" -v any="${3+no}" '
    $2 == c && (any != "no" || $3 == t) { split($1, r, " "); print r[2], r[3], r[4], r[5]; exit }'
}

# kv_wait_picture: waits until the program's picture is on the screen, in two
# screenshots in a row, and its main window is the active one, which takes
# the keys.
kv_wait_picture() {
  local seen=0 end=$((SECONDS + 120))
  while [ "$SECONDS" -lt "$end" ]; do
    kv_shot "$work/wait.png" 2>/dev/null
    if [ "$(kv_bbox "$work/wait.png" 000060 | cut -d' ' -f1)" -ge 64 ] 2>/dev/null; then
      seen=$((seen + 1))
      [ "$seen" -ge 2 ] && kv_until 30 kv_frame_active && return 0
    else
      seen=0
    fi
    sleep 0.3
  done
  echo "the program's picture did not appear, or its window did not become the active one"
  cat "$work/program.log"
  return 1
}

# kv_frame_active: the active window is the program's main window ("Kestovar - NAME").
kv_frame_active() {
  [[ "$(wine "$kv_lister" --active 2>/dev/null </dev/null | tr -d '\r')" == "Kestovar - "* ]]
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

# kv_click X Y: a click of the left mouse button at that screen position.
kv_click() {
  xdotool mousemove "$1" "$2" click 1
}

# kv_answer [TITLE [BUTTON]]: answers the message box of that title (the
# application's name unless given) with a click on its button (OK unless
# given), again should a busy machine have lost the click, until the box is
# gone; fails when there was no box or it stayed.
kv_answer() {
  local title=${1:-Kestovar} button=${2:-OK} attempt x y w h
  for attempt in 1 2 3; do
    read -r x y w h <<<"$(kv_child "$title" Button "$button")"
    if [ -z "${h:-}" ]; then
      kv_gone "$title" && [ "$attempt" -gt 1 ] && return 0
      kv_until 20 kv_shown "$title" || return 1
      continue
    fi
    [ "$attempt" -gt 1 ] && echo "(clicking $button again)" >&2
    kv_click $((x + w / 2)) $((y + h / 2))
    kv_until 10 kv_gone "$title" && return 0
  done
  return 1
}

# kv_ended: the started program has ended.
kv_ended() { ! kill -0 "$kv_pid" 2>/dev/null; }

# kv_answer_until_end: answers the program's message box and waits for the
# program to end; "yes" when it did.
kv_answer_until_end() {
  kv_answer && kv_until 30 kv_ended && echo yes || echo no
}

# kv_stop: ends the program as a user would (Alt+F4), then makes sure.
kv_stop() {
  # A busy machine may lose the first Alt+F4: a second one after a while.
  kv_key alt+F4
  if ! kv_until 10 kv_ended; then
    echo "(pressing alt+F4 again)" >&2
    kv_key alt+F4
    kv_until 20 kv_ended
  fi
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
# blanks, one after the other; each after the first goes to the menu the one
# before opened) and waits up to 10 s for the command to succeed; presses
# them again, twice at most, should a busy machine have lost them.
kv_press_until() {
  local keys=$1 attempt k i n sent
  shift
  for attempt in 1 2 3; do
    [ "$attempt" -gt 1 ] && echo "(pressing $keys again)" >&2
    sent=yes n=0
    for k in $keys; do
      n=$((n + 1))
      if [ "$n" -gt 1 ] && ! kv_until 10 kv_menu_open; then
        sent=
        break
      fi
      kv_key "$k"
    done
    [ -n "$sent" ] && kv_until 10 "$@" && return 0
    # A menu left open by a lost key would take the next try's keys.
    for i in 1 2 3; do
      kv_menu_open || break
      kv_key Escape
      kv_until 5 kv_menu_closed
    done
  done
  return 1
}

# kv_shot FILE: a PNG of the whole screen.
kv_shot() {
  xwd -root -silent | convert xwd:- -alpha off "png:$1"
}

# kv_pixels FILE [WxH+X+Y]: a digest of the pixels (of that region), for comparing screenshots.
kv_pixels() {
  convert "$1" ${2:+-crop "$2" +repage} -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

# kv_settled FILE [WxH+X+Y]: waits up to 20 s for two screenshots in a row
# to agree (in that region), so that no paint is under way; FILE is the last.
kv_settled() {
  local end=$((SECONDS + 20)) before now
  kv_shot "$1"
  before=$(kv_pixels "$1" "${2:-}")
  while [ "$SECONDS" -lt "$end" ]; do
    sleep 0.3
    kv_shot "$1"
    now=$(kv_pixels "$1" "${2:-}")
    [ "$now" = "$before" ] && return 0
    before=$now
  done
  return 1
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

# kv_wait_pdf SECONDS FIND-ARGS...: waits for a PDF that find lists with these
# arguments, whole: its size held from one look to the next, a second later,
# and pdfinfo reads it. Prints its name.
kv_wait_pdf() {
  local end=$((SECONDS + $1)) f size last=
  shift
  while :; do
    f=$(find "$@" 2>/dev/null | head -n 1)
    if [ -n "$f" ]; then
      size=$(stat -c %s "$f" 2>/dev/null)
      if [ "${size:-0}" -gt 0 ] && [ "$size" = "$last" ] && pdfinfo "$f" >/dev/null 2>&1; then
        echo "$f"
        return 0
      fi
      last=$size
    fi
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 1
  done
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
