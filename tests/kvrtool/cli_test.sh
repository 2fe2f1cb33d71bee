#!/usr/bin/env bash
# The kvrtool program end to end: what each command writes, its exit status,
# one line on the error stream for each failure, and no file left behind.
#   cli_test.sh [RUNNER...] KVRTOOL
# RUNNER is what starts the program, for instance the Wine launcher.
set -u -o pipefail

tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# kv ARGS...: runs the program; its output in out.txt, its error stream (without
# the CR of Windows line ends) in err.txt, its status in $status.
kv() {
  "${tool[@]}" "$@" >out.raw 2>err.raw </dev/null
  status=$?
  tr -d '\r' <out.raw >out.txt
  tr -d '\r' <err.raw >err.txt
  rm -f out.raw err.raw
}

# succeeds ARGS...: the command works and writes nothing on its error stream.
succeeds() {
  kv "$@"
  [ "$status" -eq 0 ] || fail "$* gave status $status: $(cat err.txt)"
  [ ! -s err.txt ] || fail "$* wrote on its error stream: $(cat err.txt)"
}

# files: the folder's entries, the program's own files left out.
files() {
  ls -A | grep -v -e '^out\.txt$' -e '^err\.txt$' | tr '\n' ' '
}

# fails STATUS TEXT ARGS...: the command fails with STATUS and one line
# containing TEXT, and the folder is as it was.
fails() {
  local want=$1 text=$2 before
  shift 2
  before=$(files)
  kv "$@"
  [ "$status" -eq "$want" ] || fail "$*: status $status, not $want"
  [ "$(wc -l <err.txt)" -eq 1 ] || fail "$*: not one line on the error stream: $(cat err.txt)"
  grep -q -F -- "$text" err.txt || fail "$*: no \"$text\" in: $(cat err.txt)"
  [ ! -s out.txt ] || fail "$*: wrote on its output: $(cat out.txt)"
  [ "$(files)" = "$before" ] || fail "$*: the folder changed from [$before] to [$(files)]"
}

# cells WORLD: the cell bytes of a world file.
cells() {
  tail -c +11 "$1" | od -An -v -tx1
}

printf 'x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n' >glider.rle
printf 'x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!\n' >highlife.rle
head -c 100 /dev/zero >short.kvr

succeeds --version
grep -q -x 'kvrtool 1.0' out.txt || fail "--version: $(cat out.txt)"
succeeds run --help
grep -q -e '--generations' out.txt || fail "run --help: $(cat out.txt)"

# Import, run in place, export, and import the export again.
succeeds import glider.rle --infinite --at 100,300 -o g.kvr
[ "$(wc -c <g.kvr)" -eq 262154 ] || fail "the world file holds $(wc -c <g.kvr) bytes"
succeeds run g.kvr -n 8
succeeds info --json g.kvr
grep -q '"years": 8, "population": 5' out.txt || fail "info after the run: $(cat out.txt)"
succeeds export g.kvr -o g.rle
sed -n 2p g.rle | grep -q -x 'x = 512, y = 512, rule = B3/S23:T512,512' || fail "RLE header: $(head -n 2 g.rle)"
succeeds import g.rle --infinite -o back.kvr
[ "$(cells g.kvr)" = "$(cells back.kvr)" ] || fail "the exported RLE imports as other cells"
succeeds export g.kvr -o g.png --zoom 2
# The PNG signature, then the header chunk's width and height: 1024 each.
[ "$(od -An -v -tx1 -N 24 g.png | tr -d ' \n')" = "89504e470d0a1a0a0000000d494844520000040000000400" ] ||
  fail "g.png does not start as a 1024 x 1024 PNG"
[ "$(files)" = "back.kvr g.kvr g.png g.rle glider.rle highlife.rle short.kvr " ] ||
  fail "left in the folder: $(files)"

# Names outside any code page, on the command line and in messages.
succeeds import glider.rle -o "Мир ☺.kvr"
succeeds info --json "Мир ☺.kvr"
grep -q '"population": 5' out.txt || fail "info on Мир ☺.kvr: $(cat out.txt)"
rm -f "Мир ☺.kvr"
fails 1 "нет ☺.rle was not found." import "нет ☺.rle" -o out.kvr

# Not on a terminal: no progress bar.
succeeds run g.kvr -n 500

# Failures.
cp g.kvr keep.kvr
fails 1 "missing.rle was not found." import missing.rle -o out.kvr
fails 1 "highlife.rle:1:22: rule \"B36/S23\" is not taken" import highlife.rle -o keep.kvr
cmp -s g.kvr keep.kvr || fail "a failed import changed the existing output"
fails 1 "short.kvr is not a Kestovar world: it holds 100 bytes, a world file 262154" info short.kvr
fails 1 "no-such-folder/g.png contains an invalid path." export g.kvr -o no-such-folder/g.png
fails 1 "no-such-folder/g.kvr contains an invalid path." run g.kvr -n 100 -o no-such-folder/g.kvr
fails 2 "the output's name must end in .rle, .cells, .lif or .png" export g.kvr -o g.bmp
fails 2 "--generations is required" run g.kvr
fails 2 "unknown command \"grow\"" grow g.kvr
cmp -s g.kvr keep.kvr || fail "a failed command changed the world"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
