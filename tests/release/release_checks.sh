# Shared by the release's test scripts: the release folder and the source
# tree, one check at a time, and the closing line.
release=$(cd "${1:?the release folder is the first argument}" && pwd) || exit 1
win32_tree=${2:-}
source_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
mingw=i686-w64-mingw32

failures=0
# check WHAT GOT WANT
check() {
  if [ "$2" = "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1: got '$2', want '$3'"
    failures=$((failures + 1))
  fi
}

# finish NAME: the closing line; the status says whether every check held.
finish() {
  if [ "$failures" -eq 0 ]; then
    echo "$1 passed"
  else
    echo "$1: $failures checks failed"
    exit 1
  fi
}
