#!/usr/bin/env bash
# kvrtool against Golly's bgolly as the oracle. A pattern imported with the
# infinite switch on and run N generations by kvrtool has the cells bgolly gives
# for the same pattern on the same torus (rule B3/S23:T512,512): a glider that
# crosses the edges and a dense soup. bgolly also finds every cell of kvrtool's
# RLE and Life 1.06 exports where the world has it.
#   golly_test.sh KVRTOOL
set -u -o pipefail

kvrtool=$1
if ! command -v bgolly >/dev/null 2>&1; then
  echo "bgolly is not installed (Debian package golly)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# world_cells WORLD: "column row" of each living cell, read from the file's own
# bytes: the cells start at offset 10, column after column, each from row 0 up.
world_cells() {
  od -An -v -tu1 -w1 -j10 "$1" | awk '$1 != 0 { i = NR - 1; print int(i / 512), i % 512 }' | sort
}

# golly_cells PATTERN N: "column row" of each living cell bgolly has after N
# generations. Golly's cell (x, y), y running down, is column x + 256 and row
# 255 - y; "copy" gives the cells counted from (-256, -256).
golly_cells() {
  local pattern=$1 n=$2 i
  {
    echo new
    echo "load $pattern"
    for ((i = 0; i < n; i++)); do echo "step 1"; done
    echo "copy -256 -256 255 255"
    echo showcut
  } >golly-script.txt
  bgolly -a QuickLife --exec golly-script.txt "$pattern" >golly-out.txt 2>&1
  if grep -q -e Warning -e Fatal golly-out.txt; then
    echo "bgolly: $(grep -e Warning -e Fatal golly-out.txt | head -n 1)" >&2
    return 1
  fi
  # Its counts come with thousands separators: "1,000: 11,098".
  if [ "$n" -gt 0 ] && ! awk -v n="$n" '{ gsub(",", "") } index($0, n ": ") == 1 { found = 1 } END { exit !found }' golly-out.txt; then
    echo "bgolly did not reach generation $n" >&2
    return 1
  fi
  awk 'copied { print $1, 511 - $2 } / pixels copied\.$/ { copied = 1 }' golly-out.txt | sort
}

# same WHAT KVRTOOL_CELLS GOLLY_CELLS
same() {
  local n
  n=$(wc -l <"$2")
  if [ "$n" -eq 0 ]; then
    fail "$1: no living cell"
  elif cmp -s "$2" "$3"; then
    echo "ok: $1 ($n cells)"
  else
    fail "$1: kvrtool has $n cells, bgolly $(wc -l <"$3"); first differences (< kvrtool, > bgolly):"
    diff "$2" "$3" | head -n 10
  fi
}

# kv ARGS...: kvrtool, which must succeed.
kv() {
  "$kvrtool" "$@" || fail "kvrtool $* gave status $?"
}

# The same pattern for bgolly: on the torus, its top-left cell where kvrtool put it.
torus_rle() {
  local pattern=$1 x=$2 y=$3
  printf '#CXRLE Pos=%d,%d\n' "$x" "$y"
  sed 's|rule *= *[^ ]*|rule = B3/S23:T512,512|' "$pattern"
}

# --- a glider across the edges ------------------------------------------------
printf '#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n' >glider.rle
# Top-left cell at column 506, row 4: Golly's x 250, y 251.
kv import glider.rle --infinite --at 506,4 -o glider.kvr
torus_rle glider.rle 250 251 >glider-torus.rle
world_cells glider.kvr >k0.txt
golly_cells glider-torus.rle 0 >g0.txt || fail "bgolly on the glider"
same "glider as placed" k0.txt g0.txt
kv run glider.kvr -n 64 --quiet
world_cells glider.kvr >k64.txt
golly_cells glider-torus.rle 64 >g64.txt || fail "bgolly on the glider"
same "glider after 64 generations" k64.txt g64.txt
# 16 cells down and to the right: across the right edge and the bottom line.
if [ "$(awk '$1 < 16 && $2 > 495' k64.txt | wc -l)" -ne 5 ]; then
  fail "the glider has not crossed the corner: $(tr '\n' ' ' <k64.txt)"
fi

# --- a dense soup filling the torus ---------------------------------------------
awk 'BEGIN {
  srand(2024)
  print "#C a soup: each cell alive with probability one half"
  print "x = 512, y = 512, rule = B3/S23"
  for (y = 0; y < 512; y++) {
    line = ""
    for (x = 0; x < 512; x++) line = line (rand() < 0.5 ? "o" : "b")
    print line (y < 511 ? "$" : "!")
  }
}' >soup.rle
kv import soup.rle --infinite -o soup.kvr
torus_rle soup.rle -256 -256 >soup-torus.rle
generations=1000
kv run soup.kvr -n "$generations" --quiet
world_cells soup.kvr >ksoup.txt
golly_cells soup-torus.rle "$generations" >gsoup.txt || fail "bgolly on the soup"
same "soup after $generations generations" ksoup.txt gsoup.txt

# --- kvrtool's exports as bgolly reads them ----------------------------------------
kv export soup.kvr -o soup-out.rle
golly_cells soup-out.rle 0 >grle.txt || fail "bgolly on the RLE export"
same "RLE export read by bgolly" ksoup.txt grle.txt
kv export soup.kvr -o soup-out.lif
golly_cells soup-out.lif 0 >glif.txt || fail "bgolly on the Life 1.06 export"
same "Life 1.06 export read by bgolly" ksoup.txt glif.txt

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
