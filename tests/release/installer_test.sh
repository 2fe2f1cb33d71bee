#!/usr/bin/env bash
# Installing Kestovar as a Windows user and an administrator would, under
# Wine: silent installs into the default folder and into one whose name has
# blanks and Cyrillic letters, each read back (files, Start-menu shortcut,
# list of installed programs, world-file type); the installed program started
# from its shortcut and a sample world opened by the shell's open verb, as a
# double click opens it; an install over an older one keeps the user's settings.
#   installer_test.sh RELEASE_DIR WIN32_TREE
set -u
. "$(dirname "${BASH_SOURCE[0]}")/release.sh"
kv_release_init "$1" "$2" installer
kv_wine_desktop "$(xdotool getdisplaygeometry | tr ' ' x)" || exit 1

uninstall_key='HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestovar'
profile_key='HKEY_CURRENT_USER\Software\Local AppWizard-Generated Applications\Kestovar'
user_type='HKEY_CURRENT_USER\Software\Classes\Kestovar.Document'
user_ext='HKEY_CURRENT_USER\Software\Classes\.kvr'
root_type='HKEY_CLASSES_ROOT\Kestovar.Document'
root_ext='HKEY_CLASSES_ROOT\.kvr'

# association_export FILE: the world-file type's keys, the user's and the classes root's.
association_export() { kv_reg_export "$1" "$user_type" "$user_ext" "$root_type" "$root_ext"; }

# check_installation WHAT DIR_WIN: what an installation in that folder must
# have written, read back.
check_installation() {
  local what=$1 dir_win=$2 dir exe_win worlds short icon bytes kb estimate reg=$work/installed.reg
  dir=$(kv_unix "$dir_win")
  exe_win="$dir_win\\Kestovar.exe"
  check "$what: the program's files" "$(cd "$dir" 2>/dev/null && LC_ALL=C ls | tr '\n' ' ')" \
    "Kestovar.exe Readme.txt Uninstall.exe Worlds kvrtool.exe "
  check "$what: Windows programs" "$(head -c 2 "$dir/Kestovar.exe")$(head -c 2 "$dir/kvrtool.exe")" MZMZ
  worlds=$(find "$dir/Worlds" -type f | wc -l)
  check "$what: sample worlds, each a world file" \
    "$([ "$worlds" -gt 0 ] && find "$dir/Worlds" -type f -name '*.kvr' -size 262154c | wc -l)" "$worlds"

  check "$what: the shortcut's target" "$(kv_read_shortcut "$shortcut_win" target)" "$exe_win"
  check "$what: the shortcut's icon" "$(kv_read_shortcut "$shortcut_win" icon)" "$exe_win,0"

  kv_reg_export "$reg" "$uninstall_key" "$user_type" "$user_ext" "$root_type" "$root_ext"
  check "$what: DisplayName" "$(kv_reg_value "$reg" "$uninstall_key" DisplayName)" Kestovar
  check "$what: DisplayVersion" "$(kv_reg_value "$reg" "$uninstall_key" DisplayVersion)" 1.0.0.1
  check "$what: Publisher" "$(kv_reg_value "$reg" "$uninstall_key" Publisher)" "Kestovar authors"
  check "$what: DisplayIcon" "$(kv_reg_value "$reg" "$uninstall_key" DisplayIcon)" "\"$exe_win\",0"
  check "$what: InstallLocation" "$(kv_reg_value "$reg" "$uninstall_key" InstallLocation)" "$dir_win"
  check "$what: UninstallString" "$(kv_reg_value "$reg" "$uninstall_key" UninstallString)" "\"$dir_win\\Uninstall.exe\""
  check "$what: QuietUninstallString" "$(kv_reg_value "$reg" "$uninstall_key" QuietUninstallString)" \
    "\"$dir_win\\Uninstall.exe\" /S"
  check "$what: NoModify" "$(kv_reg_value "$reg" "$uninstall_key" NoModify)" 1
  check "$what: NoRepair" "$(kv_reg_value "$reg" "$uninstall_key" NoRepair)" 1
  # The installed files' size in KB, within a few KB of rounding.
  bytes=$(find "$dir" -type f -printf '%s\n' | awk '{ n += $1 } END { print n }')
  kb=$(((bytes + 1023) / 1024))
  estimate=$(kv_reg_value "$reg" "$uninstall_key" EstimatedSize)
  check "$what: EstimatedSize ($estimate KB for $kb KB)" \
    "$([ -n "$estimate" ] && [ $((estimate - kb)) -ge -16 ] && [ $((estimate - kb)) -le 16 ] && echo close)" close

  # The world-file type as the program registers it: its file in the short
  # form, which holds no blank and no letter outside ASCII.
  icon=$(kv_reg_value "$reg" "$user_type\\DefaultIcon" "")
  short=${icon%,1}
  check "$what: the document icon is the program's second" "${icon#"$short"}" ",1"
  check "$what: the short form names the installed program" "$(kv_unix "$short")" "$dir/Kestovar.exe"
  check "$what: the short form is plain" "$(printf '%s' "$short" | LC_ALL=C grep -c '[^!-~]')" 0
  check "$what: type name" "$(kv_reg_value "$reg" "$user_type" "")" Kestovar.Document
  check "$what: open" "$(kv_reg_value "$reg" "$user_type\\shell\\open\\command" "")" "$short \"%1\""
  check "$what: print" "$(kv_reg_value "$reg" "$user_type\\shell\\print\\command" "")" "$short /p \"%1\""
  check "$what: printto" "$(kv_reg_value "$reg" "$user_type\\shell\\printto\\command" "")" \
    "$short /pt \"%1\" \"%2\" \"%3\" \"%4\""
  check "$what: the extension" "$(kv_reg_value "$reg" "$user_ext" "")" Kestovar.Document
  check "$what: the shell's New menu" "[$(kv_reg_value "$reg" "$user_ext\\ShellNew" NullFile || echo absent)]" "[]"
  # What a double click reads under Wine, which keeps the user's classes apart.
  check "$what: open, through the classes root" "$(kv_reg_value "$reg" "$root_type\\shell\\open\\command" "")" "$short \"%1\""
  check "$what: the extension, through the classes root" "$(kv_reg_value "$reg" "$root_ext" "")" Kestovar.Document
}

# check_running WHAT DIR_WIN: the installed program starts from its
# shortcut without changing the association, and a sample world opens
# through the shell, its name in the caption.
check_running() {
  local what=$1 dir_win=$2 world
  world=$(cd "$(kv_unix "$dir_win")/Worlds" && ls | head -n 1)
  association_export "$work/association-installed"
  kv_start_installed Untitled "$(kv_read_shortcut "$shortcut_win" target)"
  check "$what: the program starts from its shortcut" "$?" 0
  kv_stop
  association_export "$work/association-started"
  check "$what: its start-up leaves the association as installed" \
    "$(diff "$work/association-installed" "$work/association-started" >/dev/null && echo same)" same
  wine "$shell_open" "$dir_win\\Worlds\\$world" >>"$work/program.log" 2>&1 </dev/null
  check "$what: the shell opens a world" "$?" 0
  check "$what: the world's name in the caption" \
    "$(kv_until 120 kv_main_window "$world" && echo "Kestovar - $world")" "Kestovar - $world"
  kv_stop
}

check "default folder: exit code" "$(kv_setup)" 0
check_installation "default folder" "$default_dir_win"
program_icon=$(kv_version_info "$(kv_unix "$default_dir_win")/Kestovar.exe" | sed -n 's/^icon //p')
check_version_info "the setup" "$setup" "$program_icon"
check_version_info "Uninstall.exe" "$(kv_unix "$default_dir_win")/Uninstall.exe" "$program_icon"
check_running "default folder" "$default_dir_win"

# Over an older installation: the program files replaced in place, the
# user's settings and worlds kept as they were.
dir=$(kv_unix "$default_dir_win")
cp "$dir/Readme.txt" "$work/Readme.txt"
cp "$dir/kvrtool.exe" "$work/kvrtool.exe"
printf 'an older Readme\r\n' >"$dir/Readme.txt"
head -c 4096 "$work/kvrtool.exe" >"$dir/kvrtool.exe"
wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestovar' /v DisplayVersion /d 0.9.0.0 /f \
  >/dev/null 2>&1 </dev/null
wine reg add "$profile_key\\Recent File List" /v File2 /d 'C:\Some world.kvr' /f >/dev/null 2>&1 </dev/null
wine reg add "$profile_key\\Settings" /v PreviewPages /t REG_DWORD /d 2 /f >/dev/null 2>&1 </dev/null
cp "$dir/Worlds/$(cd "$dir/Worlds" && ls | head -n 1)" "$dir/Worlds/Saved by the user.kvr"
cp "$dir/Worlds/Saved by the user.kvr" "$work/user.kvr"
kv_reg_export "$work/profile-before" "$profile_key"
check "over an older one: the profile holds recent files" \
  "$(grep -c '^"File[12]"=' "$work/profile-before")" 2
check "over an older one: exit code" "$(kv_setup)" 0
kv_reg_export "$work/profile-after" "$profile_key"
check "over an older one: the profile as it was" \
  "$(diff "$work/profile-before" "$work/profile-after" >/dev/null && echo same)" same
check "over an older one: the Readme replaced" "$(cmp -s "$work/Readme.txt" "$dir/Readme.txt" && echo yes)" yes
check "over an older one: kvrtool replaced" "$(cmp -s "$work/kvrtool.exe" "$dir/kvrtool.exe" && echo yes)" yes
check "over an older one: DisplayVersion" "$(kv_reg_get "$uninstall_key" DisplayVersion)" 1.0.0.1
check "over an older one: the user's world kept" "$(cmp -s "$work/user.kvr" "$dir/Worlds/Saved by the user.kvr" && echo yes)" yes
rm "$dir/Worlds/Saved by the user.kvr"

# A folder chosen by the administrator, with blanks and Cyrillic letters.
chosen_win="$profile_win\\Мои программы\\Kestovar"
check "chosen folder: exit code" "$(kv_setup "/S /D=$chosen_win")" 0
check_installation "chosen folder" "$chosen_win"
check_running "chosen folder" "$chosen_win"

[ "$failures" -eq 0 ] && echo "installer test passed" || { echo "$failures checks failed"; exit 1; }
