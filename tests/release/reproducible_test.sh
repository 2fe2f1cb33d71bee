#!/usr/bin/env bash
# The same tree built twice, in two folders one after the other, gives the
# same programs, symbols and zip (release.sh --verify-quick, from the working
# tree as the test command builds). And what makes it so holds in the release
# itself: its programs' PE headers carry the commit's time, not the build's,
# and no path of a build folder is in a program, its symbols or the zip.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/release_checks.sh"
verify=$release/reproducible
log=$release/reproducible.log

"$source_root/release/release.sh" --verify-quick --working-tree --out "$verify" >"$log" 2>&1
rc=$?
grep -E '^  same |DIFFERENT|only in one|files (are the same|differ)' "$log"
check "two builds in two folders: the same bytes (see $log)" "$rc" 0
check "two builds: the files compared" "$(grep -c '^  same ' "$log")" \
  "$(cd "$verify/first" && find . -path ./work -prune -o -type f -print | wc -l | tr -d " ")"

# pe_time FILE: the TimeDateStamp of a PE file's header.
pe_time() {
  local pe
  pe=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
  od -An -tu4 -j$((pe + 8)) -N4 "$1" | tr -d ' '
}
commit_time=$(git -C "$source_root" log -1 --format=%ct HEAD)
for file in stage/Kestovar.exe stage/kvrtool.exe symbols/Kestovar.exe.debug symbols/kvrtool.exe.debug; do
  check "$file: its PE header's time is the commit's" "$(pe_time "$release/$file")" "$commit_time"
done
for file in Kestovar.exe kvrtool.exe; do
  check "$file as linked: no time stamp" "$(pe_time "$release/work/win32/$file")" 0
done

for file in stage/Kestovar.exe stage/kvrtool.exe symbols/Kestovar.exe.debug symbols/kvrtool.exe.debug \
  Kestovar-*-win32.zip; do
  # shellcheck disable=SC2086
  check "$file: no path of the build folder" "$(cat $release/$file | grep -c -a -F "$release/work")" 0
done
finish "reproducibility test"
