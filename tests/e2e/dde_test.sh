#!/usr/bin/env bash
# The shell's DDE, from another program: a client connects to the running
# program's service on the topic "system" and asks it to open a world; the
# world appears in the window. A malformed request is refused.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/screen.sh"
kv_e2e_init "$@"
client=$2

kv_start || exit 1
kv_world "$work/dde.kvr" 1 32 1
for rc in "508 2" "508 3" "509 2" "509 3"; do kv_cell "$work/dde.kvr" ${rc% *} ${rc#* } 32; done

wine "$client" Kestovar system "[open(\"$(winepath -w "$work/dde.kvr")\")]" >"$work/client.log" 2>&1
check "the request is accepted" "$?" 0
# one_block: the picture shows the requested world, its one block of four cells.
one_block() {
  local w h x y
  kv_shot "$work/opened.png"
  read -r w h x y <<<"$(kv_bbox "$work/opened.png" 000060)"
  [ "$(kv_count "$work/opened.png" FFFF00 512 512 "$x" "$y")" = 4 ]
}
check "the world from the request is shown (its one block)" "$(kv_until 30 one_block && echo yes)" yes

wine "$client" Kestovar system "[open(\"$(winepath -w "$work/dde.kvr")\"" >>"$work/client.log" 2>&1
check "a malformed request is refused" "$?" 1
wine "$client" Kestovar other "[open(\"x\")]" >>"$work/client.log" 2>&1
check "another topic finds no server" "$?" 2

# A print request prints the world on the default printer (the PDF printer of the test command).
out=${KESTOVAR_PDF_DIR:-}
if [ -n "$out" ] && [ -d "$out" ]; then
  job=kvdde$$
  cp "$work/dde.kvr" "$work/$job.kvr"
  trap 'rm -f "$out/$job"*.pdf; kv_e2e_cleanup' EXIT
  wine "$client" Kestovar system "[print(\"$(winepath -w "$work/$job.kvr")\")]" >>"$work/client.log" 2>&1
  check "a print request is accepted" "$?" 0
  printed=$(kv_wait_pdf 120 "$out" -maxdepth 1 -name "$job*.pdf" >/dev/null && echo yes)
  check "a print request prints the world" "$printed" yes
else
  echo "FAILED: no PDF printer output folder (KESTOVAR_PDF_DIR): the test command sets it up"
  failures=$((failures + 1))
fi
kv_stop

[ "$failures" -eq 0 ] && echo "DDE test passed" || { echo "$failures checks failed"; exit 1; }
