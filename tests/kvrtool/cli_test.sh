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
  ls -A | grep -a -v -e '^out\.txt$' -e '^err\.txt$' | tr '\n' ' '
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

# --- What the files around the tool are ------------------------------------------------

on_wine=
[[ ${tool[${#tool[@]}-1]} == *.exe ]] && on_wine=1

# wait_for FILE TEXT: until FILE holds TEXT (false after a minute, so that a
# tool that never says it cannot hang the test).
wait_for() {
  local i
  for ((i = 0; i < 600; i++)); do
    grep -q -F -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# reap PID: waits for a helper process, ended after a minute if it is still there.
reap() {
  local i
  for ((i = 0; i < 600; i++)); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill "$1" 2>/dev/null
  wait "$1"
}

# feed FIFO FILE: writes FILE into the FIFO, giving up after a minute without a reader.
feed() {
  timeout 60 sh -c 'cat "$1" >"$2"' sh "$2" "$1" || fail "no one read the FIFO $1"
}

# population WORLD: its living cells, by info --json.
population() {
  "${tool[@]}" info --json "$1" </dev/null 2>/dev/null | tr -d '\r' | sed -n 's/.*"population": \([0-9]*\).*/\1/p'
}
years() {
  "${tool[@]}" info --json "$1" </dev/null 2>/dev/null | tr -d '\r' | sed -n 's/.*"years": \(-*[0-9]*\).*/\1/p'
}

# Standard input as "-", through a pipe and redirected from a file.
"${tool[@]}" import - -o stdin.kvr <glider.rle >out.txt 2>err.txt || fail "import - from a file: $(cat err.txt)"
[ "$(population stdin.kvr)" = 5 ] || fail "import - from a file gave $(population stdin.kvr) cells"
cat glider.rle | "${tool[@]}" import - -o piped.kvr >out.txt 2>err.txt || fail "import - from a pipe: $(cat err.txt)"
[ "$(population piped.kvr)" = 5 ] || fail "import - from a pipe gave $(population piped.kvr) cells"
cat g.kvr | "${tool[@]}" info --json - >out.txt 2>err.txt || fail "info - from a pipe: $(cat err.txt)"
grep -q '"population": 5' out.txt || fail "info - from a pipe: $(cat out.txt)"
rm -f stdin.kvr piped.kvr
# Devices: nothing is an empty pattern file, and an endless one is over the limit.
fails 1 "/dev/null is empty: it holds no pattern" import /dev/null -o out.kvr
fails 1 "/dev/zero is too large for a pattern file (more than 67108864 bytes)" import /dev/zero -o out.kvr
fails 1 "/dev/zero is not a Kestovar world: it holds more than 262154 bytes" info /dev/zero
fails 1 "glider.rle is the pattern file glider.rle itself" import glider.rle -o ./glider.rle

# Memory follows the living cells, not the lines: 64 MiB of blank lines, of
# one repeated cell and of one long line are each taken or refused within a
# bound (on the host 200 MB of address space, where the sanitizers' build,
# which needs more, is not run with it).
head -c $((64 * 1024 * 1024 - 1)) /dev/zero | tr '\0' '\n' >blank.cells
{ echo '#Life 1.06'; yes '0 0' | head -c $((64 * 1024 * 1024 - 12)); } >repeated.lif
head -c $((64 * 1024 * 1024 - 1)) /dev/zero | tr '\0' '.' >long.cells
limit=()
if [ -z "$on_wine" ] && (ulimit -v 200000 && "${tool[@]}" --version) >/dev/null 2>&1; then
  limit=(200000)
fi
bounded() {
  if [ ${#limit[@]} -gt 0 ]; then
    (ulimit -v "${limit[0]}" && kv "$@")
  else
    kv "$@"
  fi
}
bounded import blank.cells -o blank.kvr
[ -f blank.kvr ] && [ "$(population blank.kvr)" = 0 ] || fail "64 MiB of blank lines: $(cat err.txt)"
bounded import repeated.lif -o repeated.kvr
[ -f repeated.kvr ] && [ "$(population repeated.kvr)" = 1 ] || fail "64 MiB of one repeated cell: $(cat err.txt)"
bounded import long.cells -o long.kvr
grep -q -F "long.cells:1:513: the line is 67108863 cells long" err.txt || fail "a 64 MiB line: $(cat err.txt)"
rm -f blank.cells repeated.lif long.cells blank.kvr repeated.kvr

# Two commands on one world, started together: the second waits for the
# first and no update is lost.
cp g.kvr race.kvr
start=$(years race.kvr)
n=3000
[ -n "$on_wine" ] && n=30000
for round in 1 2 3; do
  "${tool[@]}" run race.kvr -n "$n" </dev/null >/dev/null 2>race1.err &
  first=$!
  "${tool[@]}" run race.kvr -n 1 </dev/null >/dev/null 2>race2.err &
  second=$!
  wait "$first" || fail "the first of two runs failed: $(cat race1.err)"
  wait "$second" || fail "the second of two runs failed: $(cat race2.err)"
done
[ "$(years race.kvr)" = $((start + 3 * (n + 1))) ] ||
  fail "two runs at once: year $(years race.kvr), not $((start + 3 * (n + 1)))"
rm -f race.kvr race1.err race2.err

if [ -z "$on_wine" ]; then
  # Other ways a pattern comes through a pipe.
  cat glider.rle | "${tool[@]}" import /dev/stdin -o dev-stdin.kvr >out.txt 2>err.txt || fail "import /dev/stdin: $(cat err.txt)"
  [ "$(population dev-stdin.kvr)" = 5 ] || fail "import /dev/stdin gave $(population dev-stdin.kvr) cells"
  "${tool[@]}" import <(cat glider.rle) -o substituted.kvr </dev/null >out.txt 2>err.txt || fail "import <(...): $(cat err.txt)"
  [ "$(population substituted.kvr)" = 5 ] || fail "import <(...) gave $(population substituted.kvr) cells"
  rm -f dev-stdin.kvr substituted.kvr

  # A FIFO that no one writes yet: the tool says what it waits for, and takes
  # the pattern once it comes.
  mkfifo pattern.fifo
  "${tool[@]}" import pattern.fifo -o fifo.kvr </dev/null >out.txt 2>fifo.err &
  importer=$!
  wait_for fifo.err "kvrtool: waiting for pattern.fifo to be written" || fail "no word of the wait on a FIFO"
  feed pattern.fifo glider.rle
  reap "$importer" || fail "import from a FIFO: $(cat fifo.err)"
  [ "$(population fifo.kvr)" = 5 ] || fail "import from a FIFO gave $(population fifo.kvr) cells"

  # A FIFO as the output is written, not replaced.
  mkfifo world.fifo
  cat world.fifo >from-fifo.kvr &
  reader=$!
  succeeds run g.kvr -n 0 -o world.fifo
  reap "$reader"
  [ -p world.fifo ] || fail "the output FIFO is no longer a FIFO"
  cmp -s g.kvr from-fifo.kvr || fail "what came through the output FIFO is not the world"
  rm -f pattern.fifo world.fifo fifo.kvr fifo.err from-fifo.kvr

  # An import into a world that a command holds waits for it: here the
  # import holds the world while it waits for its pattern, and the run
  # started after it waits for the import, then runs on the imported world.
  cp g.kvr held.kvr
  mkfifo held.fifo
  "${tool[@]}" import held.fifo -o held.kvr </dev/null >/dev/null 2>held-import.err &
  importer=$!
  wait_for held-import.err "waiting for held.fifo" || fail "the import did not wait for its FIFO"
  "${tool[@]}" run held.kvr -n 4 </dev/null >/dev/null 2>held-run.err &
  runner=$!
  wait_for held-run.err "kvrtool: waiting for another kvrtool command to finish with held.kvr" ||
    fail "the run did not wait for the import: $(cat held-run.err)"
  feed held.fifo glider.rle
  reap "$importer" || fail "the held import failed: $(cat held-import.err)"
  reap "$runner" || fail "the waiting run failed: $(cat held-run.err)"
  [ "$(years held.kvr)" = 4 ] && [ "$(population held.kvr)" = 5 ] ||
    fail "the run after the import: year $(years held.kvr), $(population held.kvr) cells"
  rm -f held.kvr held.fifo held-import.err held-run.err

  # Interrupted at many points of short runs: the world is always whole and
  # nothing is left beside it.
  cp g.kvr signalled.kvr
  signals=(INT TERM HUP)
  for ((i = 0; i < 150; i++)); do
    "${tool[@]}" run signalled.kvr -n $((i % 4 * 50)) </dev/null >/dev/null 2>/dev/null &
    runner=$!
    sleep "0.00$((i * 7 % 10))"
    kill -s "${signals[i % 3]}" "$runner" 2>/dev/null
    wait "$runner" 2>/dev/null
  done
  leftover=$(ls -A | grep -a '^~kv' | tr '\n' ' ')
  [ -z "$leftover" ] || fail "interrupted runs left $leftover"
  [ "$(population signalled.kvr)" = 5 ] || fail "an interrupted run left the world broken"
  rm -f signalled.kvr ~kv*.tmp

  # A name is bytes: one that is no UTF-8 is read, written and reported as it is.
  cp glider.rle $'g\xff.rle'
  succeeds import $'g\xff.rle' -o $'o\xfe.kvr'
  [ -f $'o\xfe.kvr' ] || fail "the output named o\\xfe.kvr was not written as that name: $(ls)"
  [ "$(population $'o\xfe.kvr')" = 5 ] || fail "o\\xfe.kvr holds $(population $'o\xfe.kvr') cells"
  fails 1 'nope\xff\x1b.kvr was not found.' info $'nope\xff\x1b.kvr'
  rm -f $'g\xff.rle' $'o\xfe.kvr'

  # The same file by a link is the input too.
  ln -s glider.rle linked.rle
  fails 1 "linked.rle is the pattern file glider.rle itself" import glider.rle -o linked.rle
  rm -f linked.rle
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
