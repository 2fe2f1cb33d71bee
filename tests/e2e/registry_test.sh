#!/usr/bin/env bash
# The registry as the program leaves it, read back with `wine reg query`: the
# shell registration written at every start, the recent-file list written at
# exit, and the Register and Unregister switches.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/screen.sh"
kv_e2e_init "$@"

profile='HKCU\Software\Local AppWizard-Generated Applications'
recent="$profile\\Kestovar\\Recent File List"

# reg_value KEY NAME: the data of a value ("" for the default value), or nothing.
reg_value() {
  local out
  if [ -z "$2" ]; then
    out=$(wine reg query "$1" /ve 2>/dev/null </dev/null | tr -d '\r')
  else
    out=$(wine reg query "$1" /v "$2" 2>/dev/null </dev/null | tr -d '\r')
  fi
  printf '%s\n' "$out" | sed -n 's/^ *[^ ].*REG_[A-Z_]* *//p' | head -n 1
}
reg_exists() { wine reg query "$1" >/dev/null 2>&1 </dev/null && echo yes || echo no; }

# wait_end: waits for the started program to end by itself; "yes" when it did.
wait_end() { kv_until 60 kv_ended && echo yes || echo no; }

wine reg delete "$profile" /f >/dev/null 2>&1 </dev/null
wine reg delete 'HKCR\.kvr' /f >/dev/null 2>&1 </dev/null
wine reg delete 'HKCR\Kestovar.Document' /f >/dev/null 2>&1 </dev/null

for name in a b; do
  kv_world "$work/$name.kvr" 1 32 1
done
a=$(winepath -w "$work/a.kvr")
b=$(winepath -w "$work/b.kvr")

# Two runs, each opening a world: most recent first, from File1.
kv_start "$a" || exit 1
kv_stop
kv_start "$b" || exit 1
kv_stop
check "recent files: File1 is the last opened" "$(reg_value "$recent" File1)" "$b"
check "recent files: File2 the one before" "$(reg_value "$recent" File2)" "$a"
check "recent files: nothing more" "$(reg_value "$recent" File3)" ""

# The shell registration of the world-file type.
open_cmd=$(reg_value 'HKCR\Kestovar.Document\shell\open\command' "")
check "type name" "$(reg_value 'HKCR\Kestovar.Document' "")" "Kestovar.Document"
check "open command ends with the file" "${open_cmd##* }" '"%1"'
check "open command names the program" "$(printf '%s' "$open_cmd" | grep -ci 'kestov')" 1
check "print command" "$(reg_value 'HKCR\Kestovar.Document\shell\print\command' "" | sed 's/.* \/p /\/p /')" '/p "%1"'
check "printto command" "$(reg_value 'HKCR\Kestovar.Document\shell\printto\command' "" | sed 's/.* \/pt /\/pt /')" \
  '/pt "%1" "%2" "%3" "%4"'
check "document icon is the second icon" "$(reg_value 'HKCR\Kestovar.Document\DefaultIcon' "" | sed 's/.*,/,/')" ",1"
check "extension names the type" "$(reg_value 'HKCR\.kvr' "")" "Kestovar.Document"
check "the shell's New menu makes an empty world" "$(reg_exists 'HKCR\.kvr\ShellNew')" yes

# Another program claims the extension; "/register" in lower case takes it
# back, shows no window and leaves the profile as it was.
wine reg add 'HKCR\.kvr' /ve /d Other.Type /f >/dev/null 2>&1 </dev/null
wine reg delete "$recent" /f >/dev/null 2>&1 </dev/null
wine "$exe" /register >"$work/register.log" 2>&1 &
kv_pid=$!
check "register: ends by itself" "$(wait_end)" yes
check "register: the extension is ours again" "$(reg_value 'HKCR\.kvr' "")" "Kestovar.Document"
check "register: the profile is not rewritten" "$(reg_exists "$recent")" no

# "/P" is not the print switch: the world opens as usual.
kv_start /P "$a" || exit 1
kv_stop
check "upper-case P opens: recorded as recent" "$(reg_value "$recent" File1)" "$a"

# Unregister with Embedding: the profile goes, silently.
wine "$exe" /Unregister /Embedding >"$work/unregister.log" 2>&1 &
kv_pid=$!
check "unregister embedded: ends by itself" "$(wait_end)" yes
check "unregister: profile removed" "$(reg_exists "$profile\\Kestovar")" no
check "unregister: its parent removed too" "$(reg_exists "$profile")" no

# Unregister alone shows its message and ends when it is closed.
kv_start "$a" || exit 1
kv_stop
wine "$exe" /unregserver >"$work/unregister2.log" 2>&1 &
kv_pid=$!
check "unregister: the message box says" "$(kv_wait_box Kestovar 120)" \
  "System registry entries have been removed and the INI file (if any) was deleted."
check "unregister: waits on its message" "$(kill -0 "$kv_pid" 2>/dev/null && echo running)" running
check "unregister: ends after the message" "$(kv_answer_until_end)" yes
check "unregister: profile removed" "$(reg_exists "$profile\\Kestovar")" no
wineserver -w

[ "$failures" -eq 0 ] && echo "registry test passed" || { echo "$failures checks failed"; exit 1; }
