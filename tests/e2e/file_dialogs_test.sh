#!/usr/bin/env bash
# Saving and opening through the system's file dialogs as a user does it
# (keys typed into the dialogs), and the failures of saving: a read-only file
# and a full disk, each leaving the old file as it was.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/screen.sh"
kv_e2e_init "$@"

# file_is PATH SIZE: the file exists with that size.
file_is() { [ -f "$1" ] && [ "$(stat -c %s "$1")" = "$2" ]; }

# name_field TITLE: the file dialog's "File name" field: what it holds, and a
# tab and "focus" when it has the keyboard.
name_field() {
  kv_windows "$1" | tr -d '\r' | awk -F'\t' '$2 == "Edit" && $1 ~ /^1148 / { print $3 ($4 != "" ? "\t" $4 : ""); exit }'
}
field_holds() { [ "$(name_field "$1" | cut -f1)" = "$2" ]; }
field_focused() { [ "$(name_field "$1" | cut -s -f2)" = focus ]; }

# name_typed KEY TITLE NAME: opens a file dialog with the key (again, should
# a busy machine have lost it) and types the name over the field's text once
# the field has the keyboard, until the field holds it.
name_typed() {
  local attempt
  kv_press_until "$1" kv_active "$2" || return 1
  kv_until 10 field_focused "$2" || return 1
  for attempt in 1 2 3; do
    [ "$attempt" -gt 1 ] && echo "(typing the name again: the field held '$(name_field "$2" | cut -f1)')" >&2
    kv_key End shift+Home
    xdotool type --delay 20 "$3"
    kv_until 10 field_holds "$2" "$3" && break
  done
  field_holds "$2" "$3"
}

# in_file_dialog KEY TITLE NAME: the name typed into the dialog, confirmed
# with Enter until the dialog is gone.
in_file_dialog() {
  name_typed "$@" && kv_press_until Return kv_gone "$2"
}

# block_shown: the picture shows the opened world: its one block of four cells.
block_shown() {
  local w h x y
  kv_shot "$work/opened.png"
  read -r w h x y <<<"$(kv_bbox "$work/opened.png" 000060)"
  [ "$(kv_count "$work/opened.png" FFFF00 512 512 "$x" "$y")" = 4 ]
}

# A new world saved with Ctrl+S: there is no file yet, so Save As asks.
kv_start || exit 1
check "ctrl+s: the Save As dialog takes the name" \
  "$(in_file_dialog ctrl+s "Save As" "$(winepath -w "$work/first")" && echo yes)" yes
check "save as: the typed name gets .kvr and the whole world" "$(kv_until 30 file_is "$work/first.kvr" 262154 && echo yes)" yes
check "save as: the caption names the file" "$(kv_until 10 kv_shown "Kestovar - first.kvr" && echo yes)" yes

# Open: the dialog, a typed name, and the world it holds on the screen.
kv_world "$work/blocks.kvr" 1 32 1
for rc in "508 2" "508 3" "509 2" "509 3"; do kv_cell "$work/blocks.kvr" ${rc% *} ${rc#* } 32; done
check "ctrl+o: the Open dialog takes the name" \
  "$(in_file_dialog ctrl+o Open "$(winepath -w "$work/blocks.kvr")" && echo yes)" yes
check "open: the opened world's block is shown" "$(kv_until 30 block_shown && echo yes)" yes

# Save of a read-only file asks for a new name: Escape, and the file is unchanged.
cp "$work/blocks.kvr" "$work/blocks.orig"
chmod a-w "$work/blocks.kvr"
check "read-only: Save asks for a new name" "$(kv_press_until ctrl+s kv_active "Save As" && echo yes)" yes
check "read-only: Escape closes the dialog" "$(kv_press_until Escape kv_gone "Save As" && echo yes)" yes
check "read-only: the file is unchanged" "$(cmp -s "$work/blocks.kvr" "$work/blocks.orig" && echo same)" same

# A name typed without its extension opens the world file of that name with ".kvr".
kv_world "$work/blocks3.kvr" 3 32 1
for rc in "508 2" "508 3" "509 2" "509 3"; do kv_cell "$work/blocks3.kvr" ${rc% *} ${rc#* } 32; done
check "open without extension: the dialog takes the name" \
  "$(in_file_dialog ctrl+o Open "$(winepath -w "$work/blocks3")" && echo yes)" yes
check "open without extension: the .kvr file is opened" "$(kv_until 30 kv_shown "Kestovar - blocks3.kvr" && echo yes)" yes
# A file that has no extension, beside one that has, opens as typed.
kv_world "$work/plain" 1 32 1
kv_world "$work/plain.kvr" 2 32 1
check "open as typed: the dialog takes the name" \
  "$(in_file_dialog ctrl+o Open "$(winepath -w "$work/plain")" && echo yes)" yes
check "open as typed: the file of that very name is opened" "$(kv_until 30 kv_shown "Kestovar - plain" && echo yes)" yes
# Neither exists: the program says so and the dialog comes back; Escape closes it.
check "open a missing name: the dialog takes the name" \
  "$(name_typed ctrl+o Open "$(winepath -w "$work/nothing")" && echo yes)" yes
kv_press_until Return kv_shown Kestovar
check "open a missing name: the message names the file" "$(kv_wait_box Kestovar 10)" \
  "$(winepath -w "$work/nothing") was not found."
check "open a missing name: OK closes the message" "$(kv_answer && kv_until 10 kv_active Open && echo yes)" yes
check "open a missing name: Escape closes the dialog" "$(kv_press_until Escape kv_gone Open && echo yes)" yes
check "open a missing name: the world stays" "$(kv_shown "Kestovar - plain" && echo yes)" yes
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
  check "full disk: the world is open" "$(kv_shown "Kestovar - world.kvr" && echo yes)" yes
  # Ctrl+S tries the save: its message box is proof of it.
  kv_press_until ctrl+s kv_shown Kestovar
  check "full disk: the message box says" "$(kv_wait_box Kestovar 10)" \
    "Disk full while accessing $(winepath -w "$full/world.kvr")."
  check "full disk: OK closes the message" "$(kv_answer && echo yes)" yes
  check "full disk: the old file is intact" "$(cmp -s "$full/world.kvr" "$work/world.orig" && echo same)" same
  check "full disk: no temporary file left" "$(ls "$full")" "world.kvr"
  check "full disk: the program runs on" "$(kill -0 "$kv_pid" 2>/dev/null && echo running)" running
  kv_stop
  "${as_root[@]}" umount "$full"
else
  echo "FAILED: full disk: could not mount a small file system (needs root or sudo)"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "file dialogs test passed" || { echo "$failures checks failed"; exit 1; }
