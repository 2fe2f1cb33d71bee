#!/usr/bin/env bash
# Removing Kestovar as a user and an administrator would, under Wine: refused
# while the program runs, silent removal that waits and reports, nothing of the
# installation left in the registry or the files but the user's own worlds
# and settings, another copy's association left alone, and the exit codes of
# a failed install.
#   uninstall_test.sh RELEASE_DIR WIN32_TREE
set -u
. "$(dirname "${BASH_SOURCE[0]}")/release.sh"
kv_release_init "$1" "$2" uninstall
# One Wine desktop, as on the test command's screen, so keys reach the windows.
kv_wine_desktop "$(xdotool getdisplaygeometry | tr ' ' x)" || exit 1

uninstall_key='HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestovar'
profile_key='HKEY_CURRENT_USER\Software\Local AppWizard-Generated Applications'
dir=$(kv_unix "$default_dir_win")
exe_win="$default_dir_win\\Kestovar.exe"
uninstaller_win="$default_dir_win\\Uninstall.exe"

# without_sections FILE KEY: the .reg text without that key and its subkeys.
without_sections() {
  awk -v key="[$2" 'BEGIN { key = tolower(key) }
    /^\[/ { skip = (index(tolower($0), key) == 1) }
    !skip' "$1"
}
# same FILE1 FILE2: "same", or the first lines that differ.
same() { diff "$1" "$2" >"$work/diff" && echo same || head -n 8 "$work/diff"; }

kv_snapshot_registry "$work/reg-before"
kv_snapshot_files "$work/files-before"

check "install: exit code" "$(kv_setup)" 0
world=$(cd "$dir/Worlds" && ls | head -n 1)
check "install: a sample world" "$([ -s "$dir/Worlds/$world" ] && echo yes)" yes
program_icon=$(kv_version_info "$dir/Kestovar.exe" | sed -n 's/^icon //p')

# A user's run: the program opens a sample world (the recent-file list; under
# Wine its start-up also registers the type in the machine's classes); the
# user keeps worlds of their own in the installed Worlds folder and elsewhere.
kv_start_installed "$world" "$exe_win" "$default_dir_win\\Worlds\\$world" ||
  { echo "the installed program did not show the world"; cat "$work/program.log"; exit 1; }
kv_stop
check "the program's run: its recent file" "$(kv_reg_get "$profile_key\\Kestovar\\Recent File List" File1)" \
  "$default_dir_win\\Worlds\\$world"
cp "$dir/Worlds/$world" "$dir/Worlds/My own.kvr"
# (Not in Documents: Wine links that to the Unix home folder.)
mkdir -p "$WINEPREFIX/drive_c/My worlds"
cp "$dir/Worlds/$world" "$WINEPREFIX/drive_c/My worlds/Elsewhere.kvr"

# While the program runs, removal and installing over it are refused, and
# nothing changes.
kv_start_installed Untitled "$exe_win" || { echo "the installed program did not start"; exit 1; }
kv_snapshot_registry "$work/reg-running"
kv_snapshot_files "$work/files-running"
check "running: silent uninstall refused" "$(kv_run "$uninstaller_win" /S)" 3
check "running: silent install refused" "$(kv_setup)" 3
kv_snapshot_registry "$work/reg-refused-silent"
kv_snapshot_files "$work/files-refused-silent"
check "running: the registry unchanged" "$(same "$work/reg-running" "$work/reg-refused-silent")" same
check "running: the files unchanged" "$(same "$work/files-running" "$work/files-refused-silent")" same
# Not silent, each says so.
wine "$uninstaller_win" >"$work/uninstall-box.log" 2>&1 </dev/null &
box_pid=$!
check "running: the uninstaller says why" "$(kv_wait_box 'Kestovar Uninstall' 60 | tr -s '\n ' '  ')" \
  "Kestovar is running from $default_dir_win. Close Kestovar and try again. "
kv_answer 'Kestovar Uninstall' OK
check "running: the uninstaller's exit code after its message" "$(kv_wait_pid "$box_pid" 30)" 3
# The setup's wizard (its pages' title ends in a blank): Next, then Install
# on the folder page, which refuses; then the user gives up.
wine "$setup" >"$work/setup-box.log" 2>&1 </dev/null &
box_pid=$!
kv_press 'Kestovar Setup' '&Next >' kv_button 'Kestovar Setup ' '&Install'
kv_press 'Kestovar Setup ' '&Install' kv_shown 'Kestovar Setup'
check "running: the setup says why" \
  "$(kv_windows 'Kestovar Setup' | tr -d '\r' | awk -F'\t' '$2 == "Static" && $3 != "" { print $3 }' | tr -s '\n ' '  ')" \
  "Kestovar is running from $default_dir_win. Close Kestovar and try again. "
kv_answer 'Kestovar Setup' OK
kv_press 'Kestovar Setup ' Cancel kv_button 'Kestovar Setup' '&Yes'
kv_answer 'Kestovar Setup' '&Yes'
check "running: the setup's exit code when given up" "$(kv_wait_pid "$box_pid" 30)" 1
check "running: still installed" "$([ -f "$dir/Kestovar.exe" ] && kv_reg_has "$uninstall_key")" yes
kv_snapshot_registry "$work/reg-refused"
kv_snapshot_files "$work/files-refused"
check "running: the registry unchanged after the messages" "$(same "$work/reg-running" "$work/reg-refused")" same
check "running: the files unchanged after the messages" "$(same "$work/files-running" "$work/files-refused")" same
kv_stop

# Not silent, the uninstaller first asks; cancelled, it changes nothing. The
# uninstaller it runs, from a temporary folder, carries the version and the icon.
kv_snapshot_registry "$work/reg-idle"
kv_snapshot_files "$work/files-idle"
wine "$uninstaller_win" >"$work/uninstall-cancel.log" 2>&1 </dev/null &
box_pid=$!
kv_until 60 kv_button 'Kestovar Uninstall ' Cancel
real_uninstaller=$(find "$(kv_unix "$(kv_win_env TEMP)")" -name Uninstall.exe | head -n 1)
check "the uninstaller: found in the temporary folder" "$([ -f "$real_uninstaller" ] && echo yes)" yes
check_version_info "the uninstaller" "$real_uninstaller" "$program_icon"
kv_press 'Kestovar Uninstall ' Cancel eval '! kill -0 "$box_pid" 2>/dev/null'
check "cancelled uninstall: exit code" "$(kv_wait_pid "$box_pid" 30)" 1
kv_end_programs
kv_snapshot_registry "$work/reg-cancelled"
kv_snapshot_files "$work/files-cancelled"
check "cancelled uninstall: the registry unchanged" "$(same "$work/reg-idle" "$work/reg-cancelled")" same
check "cancelled uninstall: the files unchanged" "$(same "$work/files-idle" "$work/files-cancelled")" same

# Silent removal: done when Uninstall.exe returns, with its exit code.
check "uninstall: exit code" "$(kv_run "$uninstaller_win" /S)" 0
check "uninstall: the program gone on return" "$([ -e "$dir/Kestovar.exe" ] && echo there || echo gone)" gone
check "uninstall: its entry gone on return" "$(kv_reg_has "$uninstall_key")" no
check "uninstall: Uninstall.exe goes after its end" \
  "$(kv_until 30 test ! -e "$dir/Uninstall.exe" && echo gone || echo there)" gone
kv_end_programs
kv_snapshot_registry "$work/reg-after"
kv_snapshot_files "$work/files-after"

# The registry holds nothing of the installation; the settings stay.
without_sections "$work/reg-after" "$profile_key" >"$work/reg-after-kept"
check "uninstall: the registry as before, but the settings" "$(same "$work/reg-before" "$work/reg-after-kept")" same
check "uninstall: the settings kept" "$(kv_reg_get "$profile_key\\Kestovar\\Recent File List" File1)" \
  "$default_dir_win\\Worlds\\$world"

# The files: as before, but the user's two worlds and the folders they keep.
rel_dir=./${dir#"$WINEPREFIX/drive_c/"}
grep -v -F -x -e "d ${rel_dir%/*}" -e "d $rel_dir" -e "d $rel_dir/Worlds" -e "d ./My worlds" "$work/files-after" |
  grep -v -F -e "f $rel_dir/Worlds/My own.kvr " -e "f ./My worlds/Elsewhere.kvr " >"$work/files-after-kept"
check "uninstall: the files as before, but the user's worlds" "$(same "$work/files-before" "$work/files-after-kept")" same
check "uninstall: the user's world in the Worlds folder" "$(ls "$dir/Worlds")" "My own.kvr"
check "uninstall: the user's world elsewhere" "$(ls "$WINEPREFIX/drive_c/My worlds")" Elsewhere.kvr
check "uninstall: the folder holds only the Worlds folder" "$(ls "$dir")" Worlds

# Two copies: removing the first leaves the association and the entry of the
# second, which installed last; another program's claim on .kvr stays.
rm -r "$dir"
other_win="C:\\Other place\\Kestovar"
check "two copies: first installed" "$(kv_setup)" 0
check "two copies: second installed" "$(kv_setup "/S /D=$other_win")" 0
open_key='HKEY_CURRENT_USER\Software\Classes\Kestovar.Document\shell\open\command'
open_root='HKEY_CLASSES_ROOT\Kestovar.Document\shell\open\command'
second_open=$(kv_reg_get "$open_key" "")
check "two copies: the second's association" "$(kv_unix "${second_open% \"%1\"}")" \
  "$(kv_unix "$other_win\\Kestovar.exe")"
check "two copies: first removed" "$(kv_run "$uninstaller_win" /S)" 0
check "two copies: the first's folder and the per-user programs folder go, left empty" \
  "$(kv_until 30 test ! -e "${dir%/*}" && echo gone || ls -R "${dir%/*}")" gone
check "two copies: the user's association kept" "$(kv_reg_get "$open_key" "")" "$second_open"
check "two copies: the classes root's kept" "$(kv_reg_get "$open_root" "")" "$second_open"
check "two copies: the second's entry kept" "$(kv_reg_get "$uninstall_key" InstallLocation)" "$other_win"
check "two copies: the second's shortcut kept" "$(kv_read_shortcut "$shortcut_win" target)" "$other_win\\Kestovar.exe"
wine reg add 'HKCU\Software\Classes\.kvr' /ve /d Other.Type /f >/dev/null 2>&1 </dev/null
wine reg add 'HKCR\.kvr' /ve /d Other.Type /f >/dev/null 2>&1 </dev/null
check "another program's extension: second removed" "$(kv_run "$other_win\\Uninstall.exe" /S)" 0
check "another program's extension: the type gone" "$(kv_reg_has 'HKEY_CURRENT_USER\Software\Classes\Kestovar.Document')" no
check "another program's extension: the classes root's type gone" "$(kv_reg_has 'HKEY_CLASSES_ROOT\Kestovar.Document')" no
check "another program's extension: the user's kept" "$(kv_reg_get 'HKEY_CURRENT_USER\Software\Classes\.kvr' "")" Other.Type
check "another program's extension: the classes root's kept" "$(kv_reg_get 'HKEY_CLASSES_ROOT\.kvr' "")" Other.Type
check "another program's extension: the entry gone" "$(kv_reg_has "$uninstall_key")" no
check "another program's extension: the shortcut gone" \
  "$([ -e "$(kv_unix "$shortcut_win")" ] && echo there || echo gone)" gone

# A failed install: a folder that cannot be made, non-zero and nothing written.
touch "$profile_unix/not a folder"
for target in "$profile_win\\not a folder\\Kestovar" 'Z:\proc\Kestovar'; do
  check "failed install into $target: exit code" "$(kv_setup "/S /D=$target")" 2
  check "failed install into $target: no entry" "$(kv_reg_has "$uninstall_key")" no
  check "failed install into $target: no shortcut" "$([ -e "$(kv_unix "$shortcut_win")" ] && echo there || echo none)" none
done

[ "$failures" -eq 0 ] && echo "uninstall test passed" || { echo "$failures checks failed"; exit 1; }
