#!/usr/bin/env bash
# Makes the Windows release (kestovar.sh release installs what it needs and
# calls this):
#
#   release/release.sh [--out DIR] [--working-tree]
#       the release into DIR (default build/release): the installer, the zip,
#       SHA256SUMS and symbols/, built from the committed tree (HEAD); with
#       --working-tree from the files of the working tree as they are, edits
#       and new files included (the test command builds so)
#   release/release.sh --verify [--out DIR] [--working-tree]
#       two builds in two folders under DIR (default build/release-verify),
#       every file of the release compared; fails when any differs
#   release/release.sh --verify-quick ...
#       the same for the zip and the programs only, without the installer
#
# A build exports the tree into DIR/work/src and builds there in release trees
# of its own (DIR/work/win32 for the programs, DIR/work/host for the kvrtool
# that makes the sample worlds), so nothing of the working tree's build
# folders reaches a release. With KESTOVAR_SIGN_CERT and KESTOVAR_SIGN_KEY set
# the programs, the uninstaller and the installer are signed (release/sign.sh).
set -u -o pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${KESTOVAR_JOBS:-$(nproc 2>/dev/null || echo 2)}

say() { printf 'release: %s\n' "$*"; }
die() { say "$*" >&2; exit 1; }

out=
from=HEAD
verify=
while [ $# -gt 0 ]; do
  case $1 in
    --out) [ $# -ge 2 ] || die "--out needs a folder"; out=$2; shift ;;
    --out=*) out=${1#--out=} ;;
    --working-tree) from=working-tree ;;
    --verify) verify=full ;;
    --verify-quick) verify=quick ;;
    *) die "unknown argument '$1' (see the head of $0)" ;;
  esac
  shift
done

# The version of the program's VERSIONINFO, the one place it is written.
version=$(sed -n 's/^[[:space:]]*FILEVERSION[[:space:]]*\([0-9]*\),[[:space:]]*\([0-9]*\),[[:space:]]*\([0-9]*\),[[:space:]]*\([0-9]*\).*/\1.\2.\3.\4/p' \
  "$root/res/Kestovar.rc" | head -n 1)
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] || die "no FILEVERSION in res/Kestovar.rc"
setup_name=Kestovar-$version-setup.exe
zip_name=Kestovar-$version-win32.zip
programs=(Kestovar.exe kvrtool.exe)
mingw=i686-w64-mingw32

# Every time stamp of the release is the commit's time.
commit_time=$(git -C "$root" log -1 --format=%ct HEAD) || die "$root is not a git checkout with a commit"
export SOURCE_DATE_EPOCH=$commit_time
export TZ=UTC

# export_tree SRC: the tree to build, fresh in SRC. The committed tree from
# git archive; the working tree copied file by file (its time stamps kept, so
# an unchanged file is not built again).
export_tree() {
  local src=$1
  rm -rf "$src" && mkdir -p "$src" || return 1
  if [ "$from" = HEAD ]; then
    git -C "$root" archive --format=tar HEAD | tar -x -C "$src"
  else
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
      tar --null -T - -cf -) | tar -x -C "$src"
  fi
}

# build_trees WORK: Kestovar.exe and kvrtool.exe in WORK/win32, the host's
# kvrtool in WORK/host, both from WORK/src.
build_trees() {
  local work=$1 src=$1/src
  cmake -S "$src" -B "$work/win32" -DCMAKE_TOOLCHAIN_FILE="$src/cmake/toolchain-mingw-i686.cmake" \
    -DKESTOVAR_RELEASE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/win32.configure.log" 2>&1 ||
    { cat "$work/win32.configure.log"; return 1; }
  cmake --build "$work/win32" --parallel "$jobs" --target Kestovar kvrtool >"$work/win32.build.log" 2>&1 ||
    { tail -n 50 "$work/win32.build.log"; return 1; }
  cmake -S "$src" -B "$work/host" -DKESTOVAR_RELEASE=ON -DCMAKE_BUILD_TYPE=Release \
    >"$work/host.configure.log" 2>&1 || { cat "$work/host.configure.log"; return 1; }
  cmake --build "$work/host" --parallel "$jobs" --target kvrtool >"$work/host.build.log" 2>&1 ||
    { tail -n 50 "$work/host.build.log"; return 1; }
}

# strip_programs WORK STAGE SYMBOLS: each program without symbols into STAGE,
# its debug information into SYMBOLS/NAME.debug, named by the program's
# .gnu_debuglink (with the CRC of that file).
strip_programs() {
  local work=$1 stage=$2 symbols=$3 name
  for name in "${programs[@]}"; do
    "$mingw-objcopy" --only-keep-debug "$work/win32/$name" "$symbols/$name.debug" &&
    "$mingw-strip" --strip-all -o "$stage/$name" "$work/win32/$name" &&
    "$mingw-objcopy" --add-gnu-debuglink="$symbols/$name.debug" "$stage/$name" ||
      { say "could not strip $name"; return 1; }
  done
}

# population WORLD: the living cells of a world file.
population() {
  "$kvrtool" info --json "$1" | sed -n 's/.*"population": *\([0-9]*\).*/\1/p'
}

# after WORLD N OUT: the world N generations on, in OUT.
after() {
  "$kvrtool" run "$1" -n "$2" -o "$3" --quiet
}

# cells WORLD: "COLUMN ROW" of each living cell (from its Life 1.06 export,
# x = column - 256, y = 255 - row).
cells() {
  "$kvrtool" export "$1" -o "$scratch/cells.lif" &&
    awk '!/^#/ && NF == 2 { print $1 + 256, 255 - $2 }' "$scratch/cells.lif"
}

# check_world WORLD PATTERN OPTIONS CHECK...: whether the world does what its
# name says; prints why not.
check_world() {
  local world=$1 pattern=$2 options=$3 kind=$4 n=${5:-} min=${6:-}
  local p0 p1 p2
  p0=$(population "$world")
  case $kind in
    fires)
      # A gun: at least MIN more cells in each of two spans of N generations.
      after "$world" "$n" "$scratch/a.kvr" && after "$scratch/a.kvr" "$n" "$scratch/b.kvr" || return 1
      p1=$(population "$scratch/a.kvr") p2=$(population "$scratch/b.kvr")
      [ "$p1" -ge $((p0 + min)) ] && [ "$p2" -ge $((p1 + min)) ] ||
        { echo "populations $p0, $p1, $p2 at 0, $n, $((2 * n)) generations: not firing"; return 1; }
      ;;
    grows)
      # A methuselah: a few cells that grow by at least MIN within N generations.
      after "$world" "$n" "$scratch/a.kvr" || return 1
      p1=$(population "$scratch/a.kvr")
      [ "$p0" -le 10 ] && [ "$p1" -ge $((p0 + min)) ] ||
        { echo "population $p0, then $p1 after $n generations: no methuselah"; return 1; }
      ;;
    crosses)
      # Gliders crossing the edges: after N generations the same cells,
      # shifted by DX columns and DY rows on the torus (n=N, min=DX, $7=DY),
      # the shift carrying some across a side edge and some across the top
      # or the bottom.
      local dx=$6 dy=${7:-} expected now crossed
      after "$world" "$n" "$scratch/a.kvr" || return 1
      expected=$(cells "$world" | awk -v dx="$dx" -v dy="$dy" '{ print ($1 + dx + 512) % 512, ($2 + dy + 512) % 512 }' | sort)
      now=$(cells "$scratch/a.kvr" | sort)
      [ -n "$now" ] && [ "$now" = "$expected" ] ||
        { echo "after $n generations the cells are not the first ones shifted by $dx, $dy"; return 1; }
      crossed=$(cells "$world" | awk -v dx="$dx" -v dy="$dy" '
        { c = $1 + dx; r = $2 + dy; if (c < 0 || c > 511) side = 1; if (r < 0 || r > 511) end = 1 }
        END { print side + end }')
      [ "$crossed" -eq 2 ] || { echo "shifted by $dx, $dy the cells do not cross both kinds of edge"; return 1; }
      ;;
    ages)
      # Ageing shapes it: with its lifetime the world falls below its first
      # population within N generations and then stays alive without growing,
      # while the same pattern without ageing grows.
      after "$world" "$n" "$scratch/a.kvr" && after "$scratch/a.kvr" "$n" "$scratch/b.kvr" || return 1
      p1=$(population "$scratch/a.kvr") p2=$(population "$scratch/b.kvr")
      # shellcheck disable=SC2086
      "$kvrtool" import "$pattern" $options --infinite -o "$scratch/ageless.kvr" &&
        after "$scratch/ageless.kvr" "$n" "$scratch/c.kvr" || return 1
      local ageless
      ageless=$(population "$scratch/c.kvr")
      [ "$p1" -gt 0 ] && [ "$p1" -lt "$p0" ] && [ "$p2" -le "$p1" ] && [ "$ageless" -gt "$p0" ] ||
        { echo "populations $p0, $p1, $p2 at 0, $n, $((2 * n)) generations, $ageless without ageing"; return 1; }
      ;;
    *)
      echo "no check '$kind'"
      return 1
      ;;
  esac
}

# make_worlds SRC DIR: the sample worlds of SRC/release/worlds/worlds.txt
# into DIR, each checked.
make_worlds() {
  local src=$1 dir=$2 table=$1/release/worlds/worlds.txt
  local pattern name options check why count=0
  [ -f "$table" ] || { say "no $table"; return 1; }
  mkdir -p "$dir"
  while IFS=$'\t' read -r pattern name options check; do
    case $pattern in '#'* | '') continue ;; esac
    [ -n "$name" ] && [ -n "$check" ] || { say "$table: a line needs four fields: $pattern"; return 1; }
    # shellcheck disable=SC2086
    "$kvrtool" import "$src/release/worlds/$pattern" $options -o "$dir/$name.kvr" ||
      { say "could not make the world $name"; return 1; }
    # shellcheck disable=SC2086
    why=$(check_world "$dir/$name.kvr" "$src/release/worlds/$pattern" "$options" $check) ||
      { say "the world $name does not do what its name says: $why"; return 1; }
    count=$((count + 1))
  done <"$table"
  [ "$count" -gt 0 ] || { say "$table names no world"; return 1; }
}

# make_zip STAGE ZIP: the staged files in a fixed order, each with the
# commit's time and the same mode, with no extra fields and no folder entries.
make_zip() {
  local stage=$1 zip=$2
  find "$stage" -type f -exec chmod 644 {} + &&
    find "$stage" -exec touch -h -d "@$commit_time" {} + || return 1
  rm -f "$zip"
  (cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | zip -X -D -q -@ "$zip")
}

# build_release OUT QUICK: one whole release into OUT; with QUICK set the
# programs, symbols and the zip only.
build_release() {
  local out=$1 quick=${2:-} work=$1/work t0=$SECONDS
  local stage=$out/stage symbols=$out/symbols
  mkdir -p "$out" || return 1
  out=$(cd "$out" && pwd)
  work=$out/work stage=$out/stage symbols=$out/symbols
  rm -rf "$stage" "$symbols" "$out/$setup_name" "$out/$zip_name" "$out/SHA256SUMS"
  mkdir -p "$work" "$stage" "$symbols"
  scratch=$work/scratch
  rm -rf "$scratch" && mkdir -p "$scratch"
  local installer_script=$work/src/release/Kestovar.nsi

  if [ "$from" = HEAD ]; then
    say "exporting the committed tree (HEAD) into $work/src"
    [ -z "$(git -C "$root" status --porcelain --untracked-files=no)" ] ||
      say "(the working tree has uncommitted changes; they are not in this release)"
  else
    say "exporting the working tree into $work/src"
  fi
  export_tree "$work/src" || { say "could not export the tree"; return 1; }
  # Before building: a release without its installer is no release.
  if [ -z "$quick" ] && [ ! -f "$installer_script" ]; then
    say "no installer script: release/Kestovar.nsi is not in the tree"
    return 1
  fi
  say "building Kestovar.exe and kvrtool.exe in $work/win32, kvrtool in $work/host"
  build_trees "$work" || { say "the build failed"; return 1; }
  kvrtool=$work/host/kvrtool

  strip_programs "$work" "$stage" "$symbols" || return 1
  sed 's/\r$//; s/$/\r/' "$work/src/release/Readme.txt" >"$stage/Readme.txt" || return 1
  say "making the sample worlds"
  make_worlds "$work/src" "$stage/Worlds" || return 1

  local signing=
  if [ -n "${KESTOVAR_SIGN_CERT:-}${KESTOVAR_SIGN_KEY:-}" ]; then
    signing=1
    local name
    for name in "${programs[@]}"; do
      "$work/src/release/sign.sh" "$stage/$name" || { say "could not sign $name"; return 1; }
    done
  fi

  make_zip "$stage" "$out/$zip_name" || { say "could not make the zip"; return 1; }
  if [ -z "$quick" ]; then
    local sign_arg=()
    [ -n "$signing" ] && sign_arg=(-DSIGN_SCRIPT="$work/src/release/sign.sh")
    makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DICON="$work/win32/res/Kestovar.ico" \
      -DOUTFILE="$out/$setup_name" "${sign_arg[@]}" "$installer_script" >"$work/makensis.log" 2>&1 ||
      { cat "$work/makensis.log"; say "makensis failed"; return 1; }
    [ -f "$out/$setup_name" ] || { say "makensis made no $setup_name"; return 1; }
    (cd "$out" && sha256sum "$setup_name" "$zip_name" >SHA256SUMS) || return 1
  fi
  rm -rf "$scratch"
  say "release in $out ($((SECONDS - t0)) s):"
  (cd "$out" && release_files | while IFS= read -r f; do printf '  %10d  %s\n' "$(stat -c %s "$f")" "$f"; done)
}

# release_files: the files of a release, from inside its folder.
release_files() {
  {
    for f in "$setup_name" "$zip_name" SHA256SUMS; do
      [ -f "$f" ] && echo "$f"
    done
    find stage symbols -type f 2>/dev/null
  } | LC_ALL=C sort
}

# verify DIR QUICK: two builds, in DIR/first and DIR/second-build (folders of
# different names and lengths), one after the other, compared file by file.
verify() {
  local dir=$1 quick=$2 a b f differ=0 list
  mkdir -p "$dir" && dir=$(cd "$dir" && pwd)
  a=$dir/first b=$dir/second-build
  rm -rf "$a" "$b"
  build_release "$a" "$quick" || return 1
  build_release "$b" "$quick" || return 1
  list=$( (cd "$a" && release_files; cd "$b" && release_files) | LC_ALL=C sort -u)
  say "comparing the two builds ($a, $b):"
  while IFS= read -r f; do
    if [ ! -f "$a/$f" ] || [ ! -f "$b/$f" ]; then
      say "  only in one build: $f"
      differ=$((differ + 1))
    elif cmp -s "$a/$f" "$b/$f"; then
      printf '  same    %10d  %s  %s\n' "$(stat -c %s "$a/$f")" "$(sha256sum <"$a/$f" | cut -d' ' -f1)" "$f"
    else
      say "  DIFFERENT: $f ($(cmp "$a/$f" "$b/$f" 2>&1 | head -n 1))"
      printf '            %10d  %s  (first)\n' "$(stat -c %s "$a/$f")" "$(sha256sum <"$a/$f" | cut -d' ' -f1)"
      printf '            %10d  %s  (second)\n' "$(stat -c %s "$b/$f")" "$(sha256sum <"$b/$f" | cut -d' ' -f1)"
      differ=$((differ + 1))
    fi
  done <<<"$list"
  if [ "$differ" -gt 0 ]; then
    say "$differ of $(wc -l <<<"$list") files differ between the two builds"
    return 1
  fi
  say "all $(wc -l <<<"$list") files are the same in both builds"
}

if [ -n "$verify" ]; then
  verify "${out:-$root/build/release-verify}" "$([ "$verify" = quick ] && echo quick)"
else
  build_release "${out:-$root/build/release}"
fi
