#!/usr/bin/env bash
# The release's programs carry no symbols; their debug information lies in
# symbols/, named by each program's .gnu_debuglink with that file's CRC, and
# reads a function's address back to its source file and a line inside it.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/release_checks.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/kestovar-symbols.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

for program in Kestovar.exe kvrtool.exe; do
  exe=$release/stage/$program debug=$release/symbols/$program.debug
  check "$program: in the stage, its debug file in symbols/" \
    "$([ -f "$exe" ] && [ -f "$debug" ] && echo yes)" yes
  check "$program: no symbol table" "$("$mingw-nm" "$exe" 2>&1 | grep -c 'no symbols')" 1
  check "$program: no debug sections" "$("$mingw-objdump" -h "$exe" | grep -c ' \.debug_')" 0
  check "$program.debug: the debug sections" \
    "$(("$("$mingw-objdump" -h "$debug" | grep -c ' \.debug_info')" > 0))" 1
  rm -f "$work/link"
  "$mingw-objcopy" --dump-section .gnu_debuglink="$work/link" "$exe" "$work/copy" 2>/dev/null
  check "$program: its debug link names" "$(tr '\0' '\n' 2>/dev/null <"$work/link" | head -n 1)" "$program.debug"
done

# address PROGRAM SIGNATURE: the function's address from the debug file's symbols.
address() {
  "$mingw-nm" -C "$release/symbols/$1.debug" | awk -v s="$2" '$2 == "T" && substr($0, index($0, " T ") + 3) == s { print "0x" $1 }'
}

# within FILE LINE NAME: the line lies in the definition of NAME in FILE, from
# the last line before it that names NAME to the closing brace.
within() {
  awk -v line="$2" -v name="$3" '
    NR <= line && index($0, name) { start = NR; closed = 0 }
    NR < line && start && /^}/ { closed = 1 }
    END { print (start && !closed) ? "yes" : "no" }' "$source_root/$1"
}

# Program, function (as nm -C names it), its source file, the name its definition line holds.
cases=(
  "Kestovar.exe|ComputeNextGeneration(unsigned char*, unsigned char*, unsigned char*, unsigned char, bool)|world/Generation.cpp|ComputeNextGeneration("
  "Kestovar.exe|CMainFrame::OnCreate(tagCREATESTRUCTW*)|shell/MainFrame.cpp|CMainFrame::OnCreate("
  "kvrtool.exe|PlacePattern(Pattern const&, int, int, unsigned char, unsigned char*)|tools/kvrtool/FieldPattern.cpp|PlacePattern("
)
for case in "${cases[@]}"; do
  IFS='|' read -r program function file name <<<"$case"
  addr=$(address "$program" "$function")
  check "$program: $function has an address" "$([ -n "$addr" ] && echo yes)" yes
  [ -n "$addr" ] || continue
  where=$("$mingw-addr2line" -e "$release/symbols/$program.debug" "$addr")
  check "$program: $addr read back to its file" "${where%:*}" "./$file"
  check "$program: line ${where##*:} of $file lies in $name...)" "$(within "$file" "${where##*:}" "$name")" yes

  # From the stripped program, its debug file found through the link.
  rm -rf "$work/dir" && mkdir "$work/dir"
  cp "$release/stage/$program" "$release/symbols/$program.debug" "$work/dir/"
  check "$program: the stripped program reads $addr back through its debug link" \
    "$("$mingw-addr2line" -e "$work/dir/$program" "$addr")" "$where"
  # A debug file that is not the one linked (its CRC differs) is not taken.
  printf 'x' >>"$work/dir/$program.debug"
  check "$program: a debug file of another CRC is not taken" \
    "$("$mingw-addr2line" -e "$work/dir/$program" "$addr")" "??:0"
done

finish "symbols test"
