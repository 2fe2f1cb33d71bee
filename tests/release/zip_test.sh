#!/usr/bin/env bash
# The release's zip: its entries (the programs, Readme.txt with CR LF, the
# sample worlds of release/worlds/worlds.txt) in a fixed order, each with the
# commit's time and no extra fields; unpacked into a folder whose name holds
# a space and Cyrillic letters, kvrtool.exe reads a sample world there under
# Wine as the host's kvrtool does, and Kestovar.exe starts from there with a
# sample world and shows it.
set -u
# The end-to-end helpers first: their own check counter starts at 0.
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/screen.sh"
. "$(dirname "${BASH_SOURCE[0]}")/release_checks.sh"
zip=$(ls "$release"/Kestovar-*-win32.zip 2>/dev/null | head -n 1)
check "the zip is there" "$([ -f "$zip" ] && echo yes)" yes
[ -f "$zip" ] || finish "zip test"

# What the zip must hold, in this order: bytewise sorted names.
expected=$(
  printf '%s\n' Kestovar.exe kvrtool.exe Readme.txt
  grep -v '^#' "$source_root/release/worlds/worlds.txt" | awk -F'\t' 'NF == 4 { print "Worlds/" $2 ".kvr" }'
)
expected=$(LC_ALL=C sort <<<"$expected")
check "the zip's entries, in order" "$(unzip -Z1 "$zip" | tr '\n' '|')" "$(tr '\n' '|' <<<"$expected")"

# Every entry dated with the commit's time, as a clock set to UTC reads it
# (a zip holds even seconds: zip rounds an odd one up); no extra fields.
commit_time=$(git -C "$source_root" log -1 --format=%ct HEAD)
want_time=$(TZ=UTC date -d "@$(((commit_time + 1) / 2 * 2))" +%Y%m%d.%H%M%S)
check "every entry dated $want_time" "$(TZ=UTC zipinfo -T "$zip" | awk 'NF >= 8 && $7 ~ /^[0-9]+\.[0-9]+$/ { print $7 }' | sort -u)" \
  "$want_time"
check "no entry has extra fields" "$(zipinfo -v "$zip" | grep -E 'length of extra field:' | grep -vc ' 0 bytes')" 0

work=$release/zip-test
rm -rf "$work"
dir="$work/Тест папка"
mkdir -p "$dir" && unzip -q "$zip" -d "$dir"
check "unpacked files are the staged ones" \
  "$(cd "$dir" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | while IFS= read -r f; do cmp -s "$f" "$release/stage/$f" && echo "$f"; done)" \
  "$expected"
check "Readme.txt: every line ends in CR LF" "$(grep -c $'[^\r]$\|^$' "$dir/Readme.txt")" 0
check "Readme.txt: the tree's text with LF" "$(tr -d '\r' <"$dir/Readme.txt" | cmp -s - "$source_root/release/Readme.txt" && echo same)" same

# Under Wine, in a prefix of this test's own, from inside that folder.
export KESTOVAR_WINEPREFIX=$release/wine/zip
kv_e2e_init "$dir/Kestovar.exe" "" "$win32_tree/tests/kestovar_window_list.exe"
cd "$dir" || exit 1
for world in "Gosper glider gun" "Glider fleet across the edges"; do
  [ -f "Worlds/$world.kvr" ] || continue
  got=$(wine kvrtool.exe info "Worlds\\$world.kvr" 2>&1 </dev/null | tr -d '\r')
  check "kvrtool.exe info \"Worlds\\$world.kvr\" reads it as the host's kvrtool" "$got" \
    "$("$release/work/host/kvrtool" info "Worlds/$world.kvr")"
done

# Kestovar.exe opens the glider fleet: its picture at magnification 1, a few
# living cells, its caption naming the world.
world="Glider fleet across the edges"
kv_start "Worlds\\$world.kvr" || exit 1
kv_shot "$work/started.png"
read -r w h x y <<<"$(kv_bbox "$work/started.png" 000060)"
check "Kestovar.exe from the folder: the picture at magnification 1" "${w}x$h" 512x512
living=$(kv_count "$work/started.png" FFFF00 512 512 "$x" "$y")
check "Kestovar.exe from the folder: the gliders' cells are shown" "$((living > 0 && living <= 40))" 1
check "Kestovar.exe from the folder: the caption names the world" \
  "$(kv_shown "Kestovar - $world.kvr" && echo yes)" yes
kv_stop
finish "zip test"
