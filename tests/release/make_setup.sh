#!/usr/bin/env bash
# A stand-in release folder for trying the installer tests without the release
# command: stages the Windows tree's programs (stripped), a Readme and two
# sample worlds, and builds the setup from release/Kestovar.nsi.
#   make_setup.sh OUT_DIR WIN32_TREE HOST_TREE
set -eu -o pipefail
# strip stamps the time into a PE file unless told the epoch.
export SOURCE_DATE_EPOCH=0
mkdir -p "$1"
out=$(cd "$1" && pwd) win32=$(cd "$2" && pwd) host=$(cd "$3" && pwd)
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
stage=$out/stage
rm -rf "$stage"
mkdir -p "$stage/Worlds"
for exe in Kestovar.exe kvrtool.exe; do
  i686-w64-mingw32-strip -o "$stage/$exe" "$win32/$exe"
done
printf 'Kestovar 1.0.0.1\r\n\r\nConway'"'"'s Game of Life with ageing cells.\r\n' >"$stage/Readme.txt"
cat >"$out/gosper.rle" <<'RLE'
#N Gosper glider gun
x = 36, y = 9, rule = B3/S23
24bo$22bobo$12b2o6b2o12b2o$11bo3bo4b2o12b2o$2o8bo5bo3b2o$2o8bo3bob2o4bobo$
10bo5bo7bo$11bo3bo$12b2o!
RLE
"$host/kvrtool" import "$out/gosper.rle" --at 20,490 --infinite --zoom 2 -o "$stage/Worlds/Gosper gun.kvr" >/dev/null
"$host/kvrtool" import "$out/gosper.rle" --centre --zoom 1 -o "$stage/Worlds/Ageing gun.kvr" >/dev/null
makensis -V2 -INPUTCHARSET UTF8 -DVERSION=1.0.0.1 -DSTAGE="$stage" -DICON="$win32/res/Kestovar.ico" \
  -DOUTFILE="$out/Kestovar-1.0.0.1-setup.exe" ${SIGN_SCRIPT:+-DSIGN_SCRIPT="$SIGN_SCRIPT"} "$root/release/Kestovar.nsi"
