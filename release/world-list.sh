#!/bin/sh
# world-list.sh WORLDS_DIR OUT: the sample worlds for Kestovar.nsi, one
# "!insertmacro WORLD name" a line, in a fixed order. A name the script's
# strings cannot hold as it stands ($ or ") is refused.
set -eu
cd "$1"
list=
for f in *.kvr; do
  [ -f "$f" ] || continue
  case $f in
  *'$'* | *'"'*) echo "world-list.sh: unusable file name: $f" >&2; exit 1 ;;
  esac
  list="$list$(printf '!insertmacro WORLD "%s"' "$f")
"
done
printf '%s' "$list" | LC_ALL=C sort >"$2"
