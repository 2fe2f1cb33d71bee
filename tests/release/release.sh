# Helpers for the tests of the Windows setup under Wine, sourced by the
# tests/release/*_test.sh scripts; each test runs in a Wine prefix of its own.

# kv_release_init RELEASE_DIR WIN32_TREE NAME: the setup, the test tools of the
# Windows tree, a fresh prefix RELEASE_DIR/test-prefix-NAME, a scratch folder,
# and the e2e helpers (check, kv_until, kv_windows, ...).
kv_release_init() {
  release=$1
  win32=$2
  local name=$3
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  . "$here/../e2e/screen.sh"
  . "$here/../wine/wine-env.sh"
  setup=$release/Kestovar-1.0.0.1-setup.exe
  kv_lister=$win32/tests/kestovar_window_list.exe
  read_shortcut=$win32/tests/kestovar_read_shortcut.exe
  shell_open=$win32/tests/kestovar_shell_open.exe
  run_command_line=$win32/tests/kestovar_run_command_line.exe
  file_version=$win32/tests/kestovar_file_version.exe
  local f
  for f in "$setup" "$kv_lister" "$read_shortcut" "$shell_open" "$run_command_line" "$file_version"; do
    [ -f "$f" ] || { echo "missing: $f"; exit 1; }
  done
  [ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: the test command provides one"; exit 1; }
  kv_wine_env "$release/test-prefix-$name"
  kv_wine_stop
  rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
  kv_wine_prefix_ready || exit 1
  # Wine writes its console defaults to the user's keys when it opens its
  # first console window; done here, so that no snapshot sees them appear.
  wine start /wait /min cmd /d /c exit >/dev/null 2>&1 </dev/null
  # Keys every Windows profile has and a new prefix lacks.
  wine reg add 'HKCU\Software\Classes' /f >/dev/null 2>&1 </dev/null
  wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /f >/dev/null 2>&1 </dev/null
  work=$(mktemp -d "${TMPDIR:-/tmp}/kestovar-release.XXXXXX")
  trap 'kv_e2e_cleanup' EXIT
  # The user's folders, as Windows paths and as the Unix paths behind them.
  profile_win=$(kv_win_env USERPROFILE)
  local_win=$(kv_win_env LOCALAPPDATA)
  appdata_win=$(kv_win_env APPDATA)
  profile_unix=$(kv_unix "$profile_win")
  default_dir_win="$local_win\\Programs\\Kestovar"
  shortcut_win="$appdata_win\\Microsoft\\Windows\\Start Menu\\Programs\\Kestovar.lnk"
  [ -d "$profile_unix" ] || { echo "no profile folder ($profile_win)"; exit 1; }
}

# kv_win_env NAME: a variable of the prefix's Windows environment.
kv_win_env() {
  wine cmd /d /c echo "%$1%" 2>/dev/null </dev/null | tr -d '\r'
}

# kv_unix WINPATH: the Unix path of a Windows path in the prefix, through
# drive_c rather than the drive's link.
kv_unix() { readlink -m "$(winepath -u "$1" 2>/dev/null)"; }

# kv_run PROGRAM [ARGUMENTS]: runs a Windows program with that command line as
# it stands (a folder after /D= unquoted, as on Windows) and prints its exit code.
kv_run() {
  wine "$run_command_line" "$@" >>"$work/run.log" 2>&1 </dev/null
  echo $?
}

# kv_setup [ARGUMENTS]: the setup, silent unless told otherwise; prints its exit code.
kv_setup() { kv_run "$(winepath -w "$setup")" "${1-/S}"; }

# kv_reg_export FILE KEY...: the keys as a .reg text in UTF-8 (absent keys give nothing).
kv_reg_export() {
  local out=$1 key part=$work/part.reg
  shift
  : >"$out"
  for key in "$@"; do
    rm -f "$part"
    wine regedit /E "$(winepath -w "$part")" "$key" >/dev/null 2>&1 </dev/null
    [ -f "$part" ] && iconv -f UTF-16LE -t UTF-8 "$part" | tr -d '\r' | sed '1s/^\xef\xbb\xbf//' >>"$out"
  done
  return 0
}

# kv_reg_get KEY NAME: a value's data, as it reads back (NAME "" for the
# default value; a DWORD as a decimal number); fails when it is absent.
kv_reg_get() {
  kv_reg_export "$work/get.reg" "$1"
  kv_reg_value "$work/get.reg" "$1" "$2"
}

# kv_reg_value FILE KEY NAME: the same, from an export made before.
kv_reg_value() {
  awk -v key="[$2]" -v name="$3" '
    function unescape(s,   out, i, c) {
      out = ""
      for (i = 1; i <= length(s); i++) {
        c = substr(s, i, 1)
        if (c == "\\") { i++; c = substr(s, i, 1) }
        out = out c
      }
      return out
    }
    function hex(s,   n, i) {
      n = 0
      for (i = 1; i <= length(s); i++) n = n * 16 + index("0123456789abcdef", tolower(substr(s, i, 1))) - 1
      return n
    }
    /^\[/ { inside = (tolower($0) == tolower(key)); next }
    inside {
      want = (name == "") ? "@=" : "\"" name "\"="
      if (substr($0, 1, length(want)) != want) next
      data = substr($0, length(want) + 1)
      if (data ~ /^dword:/) { print hex(substr(data, 7)); found = 1; exit }
      if (data ~ /^".*"$/) { print unescape(substr(data, 2, length(data) - 2)); found = 1; exit }
      print data; found = 1; exit
    }
    END { exit found ? 0 : 1 }' "$1"
}

# kv_reg_has KEY: "yes" when the key exists, else "no".
kv_reg_has() {
  local file=$work/has.reg
  kv_reg_export "$file" "$1"
  grep -qixF "[$1]" "$file" && echo yes || echo no
}

# kv_snapshot_registry FILE: the user's keys and the machine's classes, but
# the state Wine keeps for the running session.
kv_snapshot_registry() {
  kv_reg_export "$1.all" 'HKEY_CURRENT_USER' 'HKEY_LOCAL_MACHINE\Software\Classes'
  awk '/^\[/ { skip = (index($0, "[HKEY_CURRENT_USER\\Software\\Wine\\Temporary System Parameters") == 1) } !skip' \
    "$1.all" >"$1"
}

# kv_snapshot_files FILE [ROOT]: every folder and file under drive_c (or
# ROOT), one a line, a file with the start of its digest.
kv_snapshot_files() {
  local root=${2:-$WINEPREFIX/drive_c}
  (cd "$root" && {
    find . -xdev -type d -printf 'd %p\n'
    find . -xdev -type f -exec md5sum {} + | sed 's/^\([0-9a-f]\{12\}\)[0-9a-f]*  \(.*\)$/f \2 \1/'
  } | LC_ALL=C sort) >"$1"
}

# kv_read_shortcut LNK FIELD: one field (target, arguments, directory, icon) of a shortcut.
kv_read_shortcut() {
  wine "$read_shortcut" "$1" 2>/dev/null </dev/null | tr -d '\r' | sed -n "s/^$2 //p"
}

# kv_main_window NAME: a main window titled "Kestovar - NAME" is on the screen.
kv_main_window() { kv_shown "Kestovar - $1"; }

# kv_start_installed WINEXE [ARGS]: starts an installed program and waits for its main window (untitled).
kv_start_installed() {
  local title=$1
  shift
  wine "$@" >>"$work/program.log" 2>&1 </dev/null &
  kv_pid=$!
  kv_until 120 kv_main_window "$title"
}

# kv_button TITLE TEXT: a window of that title shows a button with that text.
kv_button() { [ -n "$(kv_child "$1" Button "$2")" ]; }

# kv_press TITLE TEXT THEN...: clicks the button of the window of that title
# (waiting for it), until the command THEN succeeds; three tries at most, as
# a busy machine may lose a click.
kv_press() {
  local title=$1 text=$2 attempt x y w h
  shift 2
  for attempt in 1 2 3; do
    kv_until 30 kv_button "$title" "$text" || return 1
    read -r x y w h <<<"$(kv_child "$title" Button "$text")"
    kv_click $((x + w / 2)) $((y + h / 2))
    kv_until 10 "$@" && return 0
    echo "(clicking $text again)" >&2
  done
  return 1
}

# kv_wait_pid PID SECONDS: waits for a background program to end and prints
# its exit code, or "still running" (and ends it) after that time.
kv_wait_pid() {
  if kv_until "$2" eval '! kill -0 "$1" 2>/dev/null'; then
    wait "$1"
    echo $?
  else
    kill "$1" 2>/dev/null
    echo "still running"
  fi
}

# kv_version_info FILE: the version resource's lines and the icons of a program file.
kv_version_info() {
  wine "$file_version" "$(winepath -w "$1")" 2>/dev/null </dev/null | tr -d '\r'
}

# check_version_info WHAT FILE ICON: the version the setup and the
# uninstaller carry, and the program's icon (its digest).
check_version_info() {
  local info
  info=$(kv_version_info "$2")
  check "$1: file version" "$(sed -n 's/^version //p' <<<"$info")" 1.0.0.1
  check "$1: product version" "$(sed -n 's/^product //p' <<<"$info")" 1.0.0.1
  check "$1: ProductName" "$(sed -n 's/^ProductName //p' <<<"$info")" Kestovar
  check "$1: FileVersion" "$(sed -n 's/^FileVersion //p' <<<"$info")" 1.0.0.1
  check "$1: ProductVersion" "$(sed -n 's/^ProductVersion //p' <<<"$info")" 1.0.0.1
  check "$1: CompanyName" "$(sed -n 's/^CompanyName //p' <<<"$info")" "Kestovar authors"
  check "$1: FileDescription" "$(sed -n 's/^FileDescription //p' <<<"$info" | grep -c '^Kestovar ')" 1
  check "$1: LegalCopyright" "$(sed -n 's/^LegalCopyright //p' <<<"$info")" "Copyright (C) Kestovar authors"
  check "$1: the program's icon" "$(sed -n 's/^icon //p' <<<"$info")" "$3"
}

# kv_end_programs: ends every program of the prefix.
kv_end_programs() {
  [ -n "${kv_pid:-}" ] && kill "$kv_pid" 2>/dev/null
  kv_pid=
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
}
