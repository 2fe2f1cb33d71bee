#!/usr/bin/env bash
# Saving and opening through the system's file dialogs as a user does it
# (keys typed into the dialogs), and the failures of saving: a read-only file
# and a full disk, each leaving the old file as it was.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/screen.sh"
kv_e2e_init "$1"

# wait_file PATH SIZE: waits until the file exists with that size; "yes" when it does.
wait_file() {
  local i
  for i in $(seq 1 60); do
    [ -f "$1" ] && [ "$(stat -c %s "$1")" = "$2" ] && { echo yes; return; }
    sleep 0.25
  done
  echo no
}

# shown TITLE: whether a window of that title is on the screen.
shown() { [ -n "$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1)" ]; }

# in_file_dialog KEY TITLE NAME: opens a file dialog with the key (again,
# should a busy machine have lost it), waits for it, types the name and Enter.
in_file_dialog() {
  kv_press_until "$1" shown "$2" || return 1
  sleep 0.5
  xdotool type --delay 20 "$3"
  kv_key Return
}

# opened_block: the number of yellow pixels in the picture, up to 4 s after
# the world was opened; 4 once the world with its one block shows.
opened_block() {
  local i w h x y n=
  for i in $(seq 1 8); do
    sleep 0.5
    kv_shot "$work/opened.png"
    read -r w h x y <<<"$(kv_bbox "$work/opened.png" 000060)"
    n=$(kv_count "$work/opened.png" FFFF00 512 512 "$x" "$y")
    [ "$n" = 4 ] && break
  done
  echo "$n"
}

# A new world saved with Ctrl+S: there is no file yet, so Save As asks.
kv_start || exit 1
check "ctrl+s: the Save As dialog" "$(in_file_dialog ctrl+s "Save As" "$(winepath -w "$work/first")" && echo yes)" yes
check "save as: the typed name gets .kvr and the whole world" "$(wait_file "$work/first.kvr" 262154)" yes

# Open: the dialog, a typed name, and the world it holds on the screen.
kv_world "$work/blocks.kvr" 1 32 1
for rc in "508 2" "508 3" "509 2" "509 3"; do kv_cell "$work/blocks.kvr" ${rc% *} ${rc#* } 32; done
check "ctrl+o: the Open dialog" "$(in_file_dialog ctrl+o Open "$(winepath -w "$work/blocks.kvr")" && echo yes)" yes
check "open: the opened world's block is shown" "$(opened_block)" 4

# Save of a read-only file asks for a new name: Escape, and the file is unchanged.
cp "$work/blocks.kvr" "$work/blocks.orig"
chmod a-w "$work/blocks.kvr"
check "read-only: Save asks for a new name" "$(kv_press_until ctrl+s shown "Save As" && echo yes)" yes
sleep 0.5
gone() { ! shown "$1"; }
check "read-only: Escape closes the dialog" "$(kv_press_until Escape gone "Save As" && echo yes)" yes
check "read-only: the file is unchanged" "$(cmp -s "$work/blocks.kvr" "$work/blocks.orig" && echo same)" same
kv_stop

# A full disk: a small file system holds the old world, with no room for a second copy.
full=$work/full
mkdir -p "$full"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo -n)
if "${as_root[@]}" mount -t tmpfs -o size=400k kvfull "$full" 2>/dev/null; then
  "${as_root[@]}" chmod 777 "$full"
  kv_world "$full/world.kvr" 2 9 0
  cp "$full/world.kvr" "$work/world.orig"
  kv_start "$(winepath -w "$full/world.kvr")" || exit 1
  kv_key ctrl+s
  sleep 2
  # "Disk full while accessing ...", centred on the screen where the view shows only its background.
  kv_shot "$work/diskfull.png"
  sw=$(identify -format %w "$work/diskfull.png"); sh=$(identify -format %h "$work/diskfull.png")
  check "full disk: a message box is shown" "$([ "$(kv_pixel "$work/diskfull.png" $((sw / 2)) $((sh / 2 - 10)))" != 000045 ] && echo shown)" shown
  kv_answer Return
  sleep 1
  check "full disk: the old file is intact" "$(cmp -s "$full/world.kvr" "$work/world.orig" && echo same)" same
  check "full disk: no temporary file left" "$(ls "$full")" "world.kvr"
  kv_stop
  "${as_root[@]}" umount "$full"
else
  echo "FAILED: full disk: could not mount a small file system (needs root or sudo)"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "file dialogs test passed" || { echo "$failures checks failed"; exit 1; }
