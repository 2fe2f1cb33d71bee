#!/usr/bin/env bash
# Requests from outside wait for what is under way: while the program shows
# the message of a world that could not be read, a second DDE request is
# refused, so nothing of the half-read world can be saved over the world
# that was open before.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/screen.sh"
kv_e2e_init "$1" "$2" "$3"
client=$2

# A: a whole world with one block; B: cut short after its header and a few
# cells; C: another whole world.
kv_world "$work/A.kvr" 1 32 1
for rc in "508 2" "508 3" "509 2" "509 3"; do kv_cell "$work/A.kvr" ${rc% *} ${rc#* } 32; done
cp "$work/A.kvr" "$work/A.orig"
kv_world "$work/B.kvr" 2 20 0
head -c 600 "$work/B.kvr" >"$work/B.short" && mv "$work/B.short" "$work/B.kvr"
kv_world "$work/C.kvr" 3 40 1

# The program's message boxes are captioned with its name alone.
box_shown() { kv_shown Kestovar; }
no_box() { kv_gone Kestovar; }

kv_start "$(winepath -w "$work/A.kvr")" || exit 1

# B's request stays unanswered while its message shows.
wine "$client" Kestovar system "[open(\"$(winepath -w "$work/B.kvr")\")]" >"$work/client-b.log" 2>&1 &
client_b=$!
check "the message for the short world B shows" "$(kv_until 60 box_shown && echo yes)" yes

wine "$client" Kestovar system "[open(\"$(winepath -w "$work/C.kvr")\")]" >"$work/client-c.log" 2>&1
check "a request while the message shows is refused" "$?" 1

# Every prompt answered with Enter, as a hurried user would.
answered=0
while box_shown && [ "$answered" -lt 10 ]; do
  kv_until 10 kv_active Kestovar && kv_key Return
  kv_until 5 no_box
  answered=$((answered + 1))
done
check "the message is gone after Enter" "$(kv_until 10 no_box && echo yes)" yes
wait "$client_b"
check "the world C was not opened" "$(kv_shown 'Kestovar - C.kvr' && echo yes)" ""

kv_stop
check "A is byte for byte as it was" "$(cmp -s "$work/A.kvr" "$work/A.orig" && echo yes)" yes
check "nothing else was written beside A" "$(ls "$work" | grep -c '\.tmp$')" 0

[ "$failures" -eq 0 ] && echo "re-entry test passed" || { echo "$failures checks failed"; exit 1; }
