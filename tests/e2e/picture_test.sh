#!/usr/bin/env bash
# The picture on the screen at each magnification: a world file with three
# still blocks (infinite lifetime, so nothing moves) is opened from the command
# line, and the screenshot is checked for the colours, the size of a cell and
# row 0 at the bottom.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/screen.sh"
kv_e2e_init "$@"

yellow=FFFF00 empty=000060 around=000045

# view_rect TITLE: "W H X Y" of the view in the main window of that title
# (the smallest window of the first pane's id, inside the splitter).
view_rect() {
  kv_windows "$1" | tr -d '\r' | awk -F'\t' '$1 ~ /^59648 / {
    split($1, r, " "); a = r[4] * r[5]
    if (best == "" || a < best) { best = a; out = r[4] " " r[5] " " r[2] " " r[3] } }
    END { print out }'
}
# block_drawn FILE ZOOM: a screenshot in which the top-left block shows, 2 cells of ZOOM pixels.
block_drawn() {
  local w h x y
  kv_shot "$1"
  read -r w h x y <<<"$(kv_bbox "$1" "$empty")"
  [ "$(kv_count "$1" "$yellow" $((6 * $2)) $((6 * $2)) "$x" "$y")" = $((4 * $2 * $2)) ]
}

for k in 1 2 3 4; do
  world=$work/zoom$k.kvr
  kv_world "$world" "$k" 32 1
  # 2 x 2 blocks: near the top-left (rows 508-509), bottom-left and bottom-right (rows 2-3).
  for rc in "508 2" "508 3" "509 2" "509 3" "2 2" "2 3" "3 2" "3 3" "2 508" "2 509" "3 508" "3 509"; do
    kv_cell "$world" ${rc% *} ${rc#* } 32
  done
  kv_start "$(winepath -w "$world")" || exit 1
  kv_until 30 block_drawn "$work/shot$k.png" "$k"
  read -r vw vh vx vy <<<"$(view_rect "Kestovar - zoom$k.kvr")"
  kv_stop

  read -r w h x y <<<"$(kv_bbox "$work/shot$k.png" "$empty")"
  echo "zoom $k: picture box ${w}x$h at $x,$y, view ${vw}x$vh at $vx,$vy"
  # The picture from the view's top-left corner, as much of it as the view holds.
  side=$((512 * k))
  check "zoom $k: the picture fills the view from its top-left corner" "${w}x$h at $x,$y" \
    "$((side < vw ? side : vw))x$((side < vh ? side : vh)) at $vx,$vy"
  # Row 511 is the top line: the top-left block starts two cells down and two across.
  check "zoom $k: top-left block is yellow" "$(kv_pixel "$work/shot$k.png" $((x + 2 * k)) $((y + 2 * k)))" "$yellow"
  check "zoom $k: block is 2 cells of $k pixels" \
    "$(kv_count "$work/shot$k.png" "$yellow" $((6 * k)) $((6 * k)) "$x" "$y")" "$((4 * k * k))"
  check "zoom $k: left of the block is empty" "$(kv_pixel "$work/shot$k.png" $((x + 2 * k - 1)) $((y + 2 * k)))" "$empty"
  check "zoom $k: right of the block is empty" "$(kv_pixel "$work/shot$k.png" $((x + 4 * k)) $((y + 4 * k - 1)))" "$empty"
  if [ "$k" = 1 ]; then
    check "zoom 1: the picture is 512 x 512" "${w}x$h" "512x512"
    check "zoom 1: row 2 is near the bottom" "$(kv_pixel "$work/shot1.png" $((x + 2)) $((y + 509)))" "$yellow"
    check "zoom 1: row 0 is the bottom line, empty" "$(kv_pixel "$work/shot1.png" $((x + 2)) $((y + 511)))" "$empty"
    check "zoom 1: bottom-right block" "$(kv_pixel "$work/shot1.png" $((x + 509)) $((y + 508)))" "$yellow"
    check "zoom 1: around the picture" "$(kv_pixel "$work/shot1.png" $((x + 520)) $((y + 100)))" "$around"
    check "zoom 1: below the picture" "$(kv_pixel "$work/shot1.png" $((x + 100)) $((y + 520)))" "$around"
    # Maximized: the view reaches from the screen's left edge to its right.
    check "zoom 1: the picture starts at the left edge" "$((x < 16))" 1
    check "zoom 1: the view reaches the right edge" "$(kv_pixel "$work/shot1.png" $((kv_screen_w - 30)) $((y + 100)))" "$around"
  fi
done

[ "$failures" -eq 0 ] && echo "picture test passed" || { echo "$failures checks failed"; exit 1; }
