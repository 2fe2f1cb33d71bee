#!/usr/bin/env bash
# The picture on the screen at each magnification: a world file with three
# still blocks (infinite lifetime, so nothing moves) is opened from the command
# line, and the screenshot is checked for the colours, the size of a cell and
# row 0 at the bottom.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/screen.sh"
kv_e2e_init "$1"

yellow=FFFF00 empty=000060 around=000045

for k in 1 2 3 4; do
  world=$work/zoom$k.kvr
  kv_world "$world" "$k" 32 1
  # 2 x 2 blocks: near the top-left (rows 508-509), bottom-left and bottom-right (rows 2-3).
  for rc in "508 2" "508 3" "509 2" "509 3" "2 2" "2 3" "3 2" "3 3" "2 508" "2 509" "3 508" "3 509"; do
    kv_cell "$world" ${rc% *} ${rc#* } 32
  done
  kv_start "$(winepath -w "$world")" || exit 1
  sleep 2
  kv_shot "$work/shot$k.png"
  kv_stop

  read -r w h x y <<<"$(kv_bbox "$work/shot$k.png" "$empty")"
  echo "zoom $k: picture box ${w}x$h at $x,$y"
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
    screen_w=$(identify -format %w "$work/shot1.png")
    check "zoom 1: the view reaches the right edge" "$(kv_pixel "$work/shot1.png" $((screen_w - 30)) $((y + 100)))" "$around"
  else
    # Larger than the window: the picture fills the view from its top-left corner.
    check "zoom $k: picture wider than 1000 pixels" "$((w > 1000))" 1
  fi
done

[ "$failures" -eq 0 ] && echo "picture test passed" || { echo "$failures checks failed"; exit 1; }
