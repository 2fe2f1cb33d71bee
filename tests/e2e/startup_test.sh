#!/usr/bin/env bash
# Start-up as a user meets it: with no file a fresh world runs in the window;
# with a file that cannot be read the message comes and the program ends
# without ever showing its window.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/screen.sh"
kv_e2e_init "$@"

# cells FILE X Y: a digest of the 512 x 512 picture at magnification 1 that
# lies there, one pixel a cell.
cells() { kv_pixels "$1" "512x512+$2+$3"; }
# cells_changed: a new screenshot whose cells differ from the first one's.
cells_changed() {
  kv_shot "$work/later.png"
  [ "$(cells "$work/later.png" "$x" "$y")" != "$first" ]
}

# No argument: a running world, its picture at magnification 1, and the square
# of living cells near the middle.
kv_start || exit 1
kv_shot "$work/new.png"
read -r w h x y <<<"$(kv_bbox "$work/new.png" 000060)"
check "new world: picture 512 x 512" "${w}x$h" "512x512"
living=$(kv_count "$work/new.png" FFFF00 512 512 "$x" "$y")
check "new world: living cells in the picture" "$((living > 1000))" 1
first=$(cells "$work/new.png" "$x" "$y")
check "new world: the world runs (its cells change)" "$(kv_until 30 cells_changed && echo yes)" yes
kv_stop

# Started minimized, it still shows its window maximized.
kv_start_minimized || exit 1
kv_shot "$work/minimized.png"
read -r w h x y <<<"$(kv_bbox "$work/minimized.png" 000060)"
check "started minimized: the picture is shown" "${w}x$h" "512x512"
check "started minimized: maximized at the left edge" "$((x < 16))" 1
kv_stop

# A three-byte file: "Unexpected file format.", then the end; no picture ever.
printf '\x01\x02\x03' >"$work/short.kvr"
wine "$exe" "$(winepath -w "$work/short.kvr")" >"$work/program.log" 2>&1 &
kv_pid=$!
check "short file: the message box \"Kestovar\" says" "$(kv_wait_box Kestovar 120)" "Unexpected file format."
kv_shot "$work/message.png"
check "short file: the program waits on its message" "$(kill -0 "$kv_pid" 2>/dev/null && echo running)" running
check "short file: no picture" "$(kv_bbox "$work/message.png" 000060 | cut -d' ' -f1)" 0
check "short file: the program ends after the message" "$(kv_answer_until_end)" yes
kv_stop

[ "$failures" -eq 0 ] && echo "start-up test passed" || { echo "$failures checks failed"; exit 1; }
