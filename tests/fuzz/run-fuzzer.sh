#!/usr/bin/env bash
# Runs one fuzz target from its seed corpus.
#
#   run-fuzzer.sh [--fresh] TARGET SOURCE_DIR WORK_DIR [libFuzzer options...]
#
# The seeds are SOURCE_DIR/corpus/<name>, only read; the dictionary
# SOURCE_DIR/<name>.dict is used when there is one. New inputs go to
# WORK_DIR/corpus (emptied first with --fresh), failing inputs to
# WORK_DIR/artifacts. The exit code is the target's: 0 when nothing failed.
set -u

fresh=
if [ "${1:-}" = --fresh ]; then
  fresh=1
  shift
fi
[ $# -ge 3 ] || { echo "usage: $0 [--fresh] TARGET SOURCE_DIR WORK_DIR [options...]" >&2; exit 2; }
exe=$1 src=$2 work=$3
shift 3
name=$(basename "$exe")
seeds=$src/corpus/$name
[ -d "$seeds" ] || { echo "$0: no seed corpus $seeds" >&2; exit 2; }

[ -n "$fresh" ] && rm -rf "$work/corpus"
mkdir -p "$work/corpus" "$work/artifacts" || exit 2
options=(-artifact_prefix="$work/artifacts/" -print_final_stats=1)
[ -f "$src/$name.dict" ] && options+=(-dict="$src/$name.dict")
exec "$exe" "${options[@]}" "$@" "$work/corpus" "$seeds"
