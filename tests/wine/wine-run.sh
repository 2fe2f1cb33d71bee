#!/usr/bin/env bash
# Runs a Windows program under Wine in a private prefix:
#   wine-run.sh --prefix=DIR PROGRAM.exe [ARGS...]
# (or KESTOVAR_WINEPREFIX=DIR wine-run.sh PROGRAM.exe ...). The prefix is created
# on first use. The build tree uses this as its cross-compiling emulator.
set -u -o pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prefix=${KESTOVAR_WINEPREFIX:-}
if [[ ${1:-} == --prefix=* ]]; then
  prefix=${1#--prefix=}
  shift
fi
if [ -z "$prefix" ] || [ $# -eq 0 ]; then
  echo "usage: wine-run.sh --prefix=DIR PROGRAM.exe [ARGS...]" >&2
  exit 2
fi
case $prefix in /*) ;; *) prefix=$PWD/$prefix ;; esac

. "$here/wine-env.sh"
kv_wine_env "$prefix"
kv_wine_prefix_ready || exit 1

if [ -t 1 ]; then
  exec wine "$@"
fi
# Windows programs end their lines with CR LF; readers of the output here
# (ctest, test discovery, scripts) expect LF.
wine "$@" | stdbuf -oL tr -d '\r'
exit "${PIPESTATUS[0]}"
