#!/usr/bin/env bash
# Builds, starts, tests and benchmarks Kestovar. Installs what is missing first
# (Debian packages, with sudo when not root).
#
#   ./kestovar.sh run     build the Windows program and start it under Wine
#                         (on $DISPLAY; with none, on a virtual screen, saving
#                         a screenshot to build/screenshot.png)
#   ./kestovar.sh test    build every tree and run every test
#   ./kestovar.sh bench   build the host tree and run the benchmarks
#   ./kestovar.sh soak [MINUTES]  four panes at magnification 4 under Wine (30 min)
#   ./kestovar.sh build   build every tree, run nothing
#   ./kestovar.sh fuzz [seconds]  build the fuzz targets and run each (default 60 s)
#   ./kestovar.sh release [--verify | --verify-quick]  the Windows release from
#                         the committed tree into build/release (release/release.sh)
#   ./kestovar.sh web [bench]  build the web page and serve it on 127.0.0.1 (with no
#                         display: a screenshot to build/web-screenshot.png, then
#                         stop); bench measures it in headless Chromium
#
# Build trees: build/host, build/host-asan, build/win32, and the web page's
# build/wasm and build/wasm-simd (into build/web). Wine runs only in the
# private prefix build/win32/wineprefix. KESTOVAR_JOBS sets the parallel build
# and test jobs (default: the number of cores).
set -u -o pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$root/build
jobs=${KESTOVAR_JOBS:-$(nproc 2>/dev/null || echo 2)}
wineprefix=$build/win32/wineprefix
screen_size=$(printf '%s' "${KESTOVAR_SCREEN:-1280x1024}" | cut -dx -f1,2)
shot_delay=${KESTOVAR_SHOT_DELAY:-5}

. "$root/tests/wine/wine-env.sh"

say() { printf 'kestovar: %s\n' "$*"; }
die() { say "$*" >&2; exit 1; }

# --- packages ---------------------------------------------------------------

build_packages=(cmake make g++ googletest libgtest-dev libgmock-dev libbenchmark-dev)
win32_packages=(g++-mingw-w64-i686-posix mingw-w64-i686-dev)
wine_packages=(wine wine32:i386 fonts-wine)
screen_packages=(xvfb xdotool x11-apps imagemagick)
printer_packages=(cups printer-driver-cups-pdf libcups2:i386 poppler-utils)
# kvrtool: command-line parsing and PNG writing, which every tree needs to
# configure, and Golly's bgolly, which its tests and benchmark compare against.
tool_packages=(libcli11-dev libstb-dev)
golly_packages=(golly)
# The fuzzing tree: clang with libFuzzer and the sanitizers' runtime.
fuzz_packages=(clang libclang-rt-14-dev llvm-14)
# The release: the installer, the signatures, the zip; openssl and unzip for its tests.
release_packages=(nsis osslsigncode zip unzip openssl)
# The web page: Emscripten (its JavaScript passes need node-acorn), the
# WebAssembly C and C++ libraries and linker, and Chromium for its tests.
web_packages=(emscripten node-acorn wasi-libc libc++-dev-wasm32 lld chromium)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    die "need root to install packages (no sudo): $*"
  fi
}

installed() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

install_missing() {
  local missing=() pkg
  for pkg in "$@"; do
    installed "$pkg" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  command -v apt-get >/dev/null 2>&1 || die "missing packages and no apt-get: ${missing[*]}"
  say "installing ${missing[*]}"
  if [[ " ${missing[*]} " == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386 || die "could not add the i386 architecture"
  fi
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q || die "apt-get update failed"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}" || die "apt-get install failed"
}

# --- build trees --------------------------------------------------------------

# configure TREE: create or refresh build/TREE.
configure() {
  local tree=$1 args=()
  case $tree in
    host) ;;
    host-asan) args+=(-DKESTOVAR_SANITIZE=ON) ;;
    win32) args+=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-i686.cmake") ;;
  esac
  if [ ! -f "$build/$tree/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build/$tree" "${args[@]}"
    return
  fi
  # Configure again each time: folders added since are taken in.
  local out
  out=$(cmake -S "$root" -B "$build/$tree" 2>&1) || { printf '%s\n' "$out"; return 1; }
}

# compile TREE [TARGET...]
compile() {
  local tree=$1
  shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  configure "$tree" && cmake --build "$build/$tree" --parallel "$jobs" "${targets[@]}"
}

# --- virtual screen and Wine --------------------------------------------------

xvfb_pid=
child_pid=
wine_used=

free_display() {
  local n
  for ((n = 90; n < 200; n++)); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      echo "$n"
      return 0
    fi
  done
  return 1
}

start_xvfb() {
  local attempt n i
  for attempt in 1 2 3 4 5; do
    n=$(free_display) || die "no free X display number"
    Xvfb ":$n" -screen 0 "${screen_size}x24" -nolisten tcp -noreset >"$build/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for ((i = 0; i < 100; i++)); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
        export DISPLAY=":$n"
        say "virtual screen on DISPLAY=$DISPLAY ($screen_size)"
        return 0
      fi
      sleep 0.1
    done
    # Lost the display number to another server, or it did not come up.
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  done
  die "could not start Xvfb (see $build/xvfb.log)"
}

stop_xvfb() {
  [ -n "$xvfb_pid" ] || return 0
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
}

# Create the prefix up front, so its first-time set-up is not counted against
# a test's time limit. On our own virtual screen the programs run in a Wine
# desktop filling it; on the user's display they are ordinary windows.
prepare_wine() {
  wine_used=1
  kv_wine_env "$wineprefix"
  if [ ! -e "$wineprefix/.kestovar-prefix-ready" ]; then
    say "creating the Wine prefix $wineprefix"
    local t0=$SECONDS
    kv_wine_prefix_ready || die "could not create the Wine prefix"
    say "Wine prefix ready in $((SECONDS - t0)) s"
  fi
  local desktop=
  [ -n "$xvfb_pid" ] && desktop=$screen_size
  kv_wine_desktop "$desktop" || die "could not set up the Wine desktop"
}

# --- the PDF printer for the tests -------------------------------------------------

# CUPS with the cups-pdf printer "PDF" as the default, writing its files to
# $pdf_out; what is started or changed here is undone by stop_printer.
pdf_printer=PDF
pdf_out=/var/spool/cups-pdf/kestovar
cups_pdf_conf=/etc/cups/cups-pdf.conf
cupsd_pid=
printer_added=
cups_pdf_conf_saved=

cups_running() {
  lpstat -r 2>/dev/null | grep -qx 'scheduler is running'
}

start_printer() {
  [ -f "$cups_pdf_conf" ] || die "no $cups_pdf_conf (package printer-driver-cups-pdf)"
  if ! grep -qx "Out $pdf_out" "$cups_pdf_conf"; then
    cups_pdf_conf_saved=$build/cups-pdf.conf.saved
    cp "$cups_pdf_conf" "$cups_pdf_conf_saved" || die "could not save $cups_pdf_conf"
    as_root sed -i "s|^[#[:space:]]*Out[[:space:]].*|Out $pdf_out|" "$cups_pdf_conf" ||
      die "could not set the output folder in $cups_pdf_conf"
  fi
  as_root mkdir -p "$pdf_out" || die "could not create $pdf_out"
  if ! cups_running; then
    as_root mkdir -p /run/cups
    # In the foreground of a background job, so that its process id is known (sudo passes the signal on).
    if [ "$(id -u)" -eq 0 ]; then
      /usr/sbin/cupsd -f >"$build/cupsd.log" 2>&1 &
    else
      sudo /usr/sbin/cupsd -f >"$build/cupsd.log" 2>&1 &
    fi
    cupsd_pid=$!
    local i
    for ((i = 0; i < 100; i++)); do
      cups_running && break
      kill -0 "$cupsd_pid" 2>/dev/null || die "cupsd did not start (see $build/cupsd.log)"
      sleep 0.1
    done
    cups_running || die "cupsd did not come up (see $build/cupsd.log)"
    say "CUPS started"
  fi
  if ! lpstat -p "$pdf_printer" >/dev/null 2>&1; then
    local ppd
    ppd=$(find /usr/share/ppd -name 'CUPS-PDF_noopt.ppd' 2>/dev/null | head -n 1)
    [ -n "$ppd" ] || die "no CUPS-PDF_noopt.ppd (package printer-driver-cups-pdf)"
    as_root lpadmin -p "$pdf_printer" -E -v cups-pdf:/ -P "$ppd" 2>/dev/null ||
      die "could not add the printer $pdf_printer"
    printer_added=1
  fi
  as_root cupsenable "$pdf_printer" && as_root cupsaccept "$pdf_printer" ||
    die "the printer $pdf_printer does not take jobs"
  as_root lpadmin -d "$pdf_printer" || die "could not make $pdf_printer the default printer"
  export KESTOVAR_PDF_DIR=$pdf_out KESTOVAR_PDF_PRINTER=$pdf_printer
  say "printer $pdf_printer (CUPS-PDF) writes to $pdf_out"
}

stop_printer() {
  if [ -n "$printer_added" ] && cups_running; then
    as_root lpadmin -x "$pdf_printer" 2>/dev/null
  fi
  printer_added=
  if [ -n "$cupsd_pid" ]; then
    as_root kill "$cupsd_pid" 2>/dev/null || kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
    cupsd_pid=
  fi
  if [ -n "$cups_pdf_conf_saved" ]; then
    as_root cp "$cups_pdf_conf_saved" "$cups_pdf_conf" && rm -f "$cups_pdf_conf_saved"
    cups_pdf_conf_saved=
  fi
}

cleanup() {
  local rc=$?
  trap - EXIT INT TERM
  if [ -n "$child_pid" ]; then
    kill "$child_pid" 2>/dev/null
  fi
  if [ -n "$wine_used" ]; then
    kv_wine_env "$wineprefix"
    kv_wine_stop
  fi
  if [ -n "$child_pid" ]; then
    wait "$child_pid" 2>/dev/null
  fi
  stop_printer
  stop_xvfb
  exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# --- the web page -------------------------------------------------------------

# Node and npm: Debian's, unless a node with its own npm is already there.
install_node() {
  if command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1; then
    return 0
  fi
  install_missing nodejs npm
}

# web_configure TREE [ARGS...]: build/wasm or build/wasm-simd with Emscripten's toolchain.
web_configure() {
  local tree=$1
  shift
  local args=(-DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    -DCMAKE_BUILD_TYPE=Release -DKESTOVAR_WEB_DIR="$build/web" -DKESTOVAR_HOST_KVRTOOL="$build/host/kvrtool"
    -DKESTOVAR_WEB_MODULES="$build/web-test/node_modules" "$@")
  local out
  out=$(cmake -S "$root" -B "$build/$tree" "${args[@]}" 2>&1) || { printf '%s\n' "$out"; return 1; }
}

# The page's folder build/web: both modules and the page's files.
web_compile() {
  web_configure wasm -DKESTOVAR_WASM_SIMD=OFF && web_configure wasm-simd -DKESTOVAR_WASM_SIMD=ON &&
    cmake --build "$build/wasm" --parallel "$jobs" &&
    cmake --build "$build/wasm-simd" --parallel "$jobs" --target kestovar_page
}

# puppeteer-core, as web/tests/package-lock.json pins it, in build/web-test.
web_test_modules() {
  local dir=$build/web-test
  mkdir -p "$dir"
  if [ ! -d "$dir/node_modules/puppeteer-core" ] || ! cmp -s "$root/web/tests/package-lock.json" "$dir/package-lock.json"; then
    cp "$root/web/tests/package.json" "$root/web/tests/package-lock.json" "$dir/" || return 1
    say "installing the page tests' npm packages in $dir"
    (cd "$dir" && npm ci --no-audit --no-fund --ignore-scripts) || return 1
  fi
  export KESTOVAR_WEB_MODULES=$dir/node_modules
}

cmd_web() {
  local what=${1:-serve}
  case $what in serve | bench) ;; *) die "web: serve or bench, not '$what'" ;; esac
  install_missing "${build_packages[@]}" "${tool_packages[@]}" "${web_packages[@]}"
  install_node
  mkdir -p "$build"
  web_compile || die "build failed in wasm"
  if [ "$what" = bench ]; then
    web_test_modules || die "npm install failed"
    node "$root/web/tests/bench.mjs" "$build/web"
    return
  fi
  if [ -n "${DISPLAY:-}" ]; then
    say "serving $build/web; open the address below, Ctrl-C stops"
    node "$root/web/serve.mjs" "$build/web" "${KESTOVAR_WEB_PORT:-8080}" &
    child_pid=$!
    wait "$child_pid"
    local rc=$?
    child_pid=
    return "$rc"
  fi
  web_test_modules || die "npm install failed"
  node "$root/web/tests/screenshot.mjs" "$build/web" "$build/web-screenshot.png" || die "screenshot failed"
  say "screenshot: $build/web-screenshot.png"
}

# --- commands -----------------------------------------------------------------

passed=0
failed=0
skipped=0
problems=()

# run_ctest TREE: run the tree's tests and add their counts to the totals.
run_ctest() {
  local tree=$1 log=$build/$1/ctest.log rc summary not_run retry=() again
  say "tests in build/$tree"
  # Under Wine a test that failed is run once more: Wine itself now and then
  # loses a process's console output or crashes one at exit under a full
  # machine. Every test that needed the second run is named below.
  [ "$tree" = win32 ] && retry=(--repeat until-pass:2)
  # ctest handles Ctrl-C itself and exits normally, which would keep this
  # script going; waiting on it in the background lets the signal stop us.
  # KESTOVAR_CTEST_ARGS (for instance "-R e2e") narrows the tests while working on them.
  # shellcheck disable=SC2086
  (cd "$build/$tree" && set -f && exec ctest --output-on-failure --parallel "$jobs" --output-log "$log" "${retry[@]}" ${KESTOVAR_CTEST_ARGS:-}) &
  child_pid=$!
  wait "$child_pid"
  rc=$?
  child_pid=
  again=$(grep -E 'Test +#[0-9]+: .*\*\*\*(Failed|Timeout|Exception)' "$log" | sed -E 's/.*Test +#[0-9]+: ([^ ]+) .*/\1/' | sort -u)
  if [ -n "$again" ]; then
    say "failed once in build/$tree (each was run again; see $log):"
    printf '  %s\n' $again
  fi
  summary=$(grep -E '[0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
  # ctest counts skipped and disabled tests as passed; they are listed apart.
  not_run=$(sed -n '/^The following tests did not run:/,/^[^[:space:]]/p' "$log" |
    grep -c -E '^[[:space:]]+[0-9]+ - .*\((Skipped|Disabled)\)$')
  if [[ $summary =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
    failed=$((failed + BASH_REMATCH[1]))
    passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1] - not_run))
    skipped=$((skipped + not_run))
    if [ "$rc" -ne 0 ] && [ "${BASH_REMATCH[1]}" -eq 0 ]; then
      problems+=("ctest failed in $tree")
    fi
  elif [ "$rc" -ne 0 ]; then
    problems+=("ctest failed in $tree")
  fi
}

cmd_test() {
  install_missing "${build_packages[@]}" "${tool_packages[@]}" "${golly_packages[@]}" "${win32_packages[@]}" \
    "${wine_packages[@]}" "${screen_packages[@]}" "${printer_packages[@]}" "${fuzz_packages[@]}" \
    "${release_packages[@]}" "${web_packages[@]}"
  install_node
  mkdir -p "$build"
  local tree built=()
  for tree in host host-asan win32; do
    say "building build/$tree"
    if compile "$tree"; then
      built+=("$tree")
    else
      problems+=("build failed in $tree")
    fi
  done
  # The page's tests need the host's kvrtool.
  say "building build/wasm and build/wasm-simd (the web page)"
  if [[ " ${built[*]} " != *" host "* ]]; then
    problems+=("web page not tested: no host tree")
  elif ! web_compile; then
    problems+=("build failed in wasm")
  elif ! web_test_modules; then
    problems+=("npm install failed for the web tests")
  else
    built+=(wasm)
  fi
  start_xvfb
  start_printer
  for tree in "${built[@]}"; do
    [ "$tree" = win32 ] && prepare_wine
    run_ctest "$tree"
    [ "$tree" = win32 ] && release_test_pass
  done
  fuzz_test_pass
  local line="$passed passed, $failed failed" problem
  [ "$skipped" -gt 0 ] && line+=", $skipped skipped"
  for problem in "${problems[@]}"; do
    line+=", $problem"
  done
  say "$line"
  [ "$failed" -eq 0 ] && [ ${#problems[@]} -eq 0 ]
}

cmd_build() {
  install_missing "${build_packages[@]}" "${tool_packages[@]}" "${golly_packages[@]}" "${win32_packages[@]}"
  mkdir -p "$build"
  local tree
  for tree in host host-asan win32; do
    compile "$tree" || die "build failed in $tree"
  done
}

cmd_run() {
  install_missing "${build_packages[@]}" "${tool_packages[@]}" "${win32_packages[@]}" "${wine_packages[@]}" \
    "${screen_packages[@]}"
  mkdir -p "$build"
  configure win32 || die "configure failed"
  local list=$build/win32/kestovar-program.txt
  if [ ! -f "$list" ]; then
    die "the program is not built yet: there is no Kestovar target in this tree"
  fi
  compile win32 Kestovar || die "build failed"
  local exe
  exe=$(head -n 1 "$list")
  [ -f "$exe" ] || die "build produced no $exe"

  local headless=
  if [ -z "${DISPLAY:-}" ]; then
    headless=1
    start_xvfb
  fi
  prepare_wine
  if [ -z "$headless" ]; then
    say "starting $exe on DISPLAY=$DISPLAY"
    # In the background, so a signal to this script ends the program at once.
    "$root/tests/wine/wine-run.sh" --prefix="$wineprefix" "$exe" "$@" &
    child_pid=$!
    wait "$child_pid"
    local rc=$?
    child_pid=
    return "$rc"
  fi

  say "starting $exe on the virtual screen"
  "$root/tests/wine/wine-run.sh" --prefix="$wineprefix" "$exe" "$@" &
  child_pid=$!
  sleep "$shot_delay"
  if ! kill -0 "$child_pid" 2>/dev/null; then
    wait "$child_pid"
    local rc=$?
    child_pid=
    die "the program ended within ${shot_delay} s (exit code $rc)"
  fi
  local shot=$build/screenshot.png
  xwd -root -silent | convert xwd:- "png:$shot" || die "screenshot failed"
  say "screenshot: $shot"
}

cmd_bench() {
  install_missing "${build_packages[@]}" "${tool_packages[@]}" "${golly_packages[@]}"
  mkdir -p "$build"
  compile host || die "build failed"
  local exe=$build/host/bench/kestovar_bench
  [ -x "$exe" ] || die "no benchmarks built yet ($exe)"
  "$exe" "$@" || return 1
  # One whole paint under Wine: render, copy and step, at magnifications 1 and 4.
  # The preview's page is laid out on the default printer's paper: the test printer.
  install_missing "${win32_packages[@]}" "${wine_packages[@]}" "${screen_packages[@]}" "${printer_packages[@]}"
  compile win32 || die "build failed"
  local timing=$build/win32/bench/kestovar_paint_timing.exe
  [ -f "$timing" ] || die "no paint timing built yet ($timing)"
  [ -n "${DISPLAY:-}" ] || start_xvfb
  start_printer
  prepare_wine
  say "one paint of the view under Wine (median of 400), and of the print preview's page (median of 100):"
  wine "$timing" || return 1
  # kvrtool's run against bgolly's QuickLife on the same soup, natively and under Wine.
  KESTOVAR_WINEPREFIX=$wineprefix "$root/bench/kvrtool_bench.sh" "$build/host/kvrtool" "$build/win32/kvrtool.exe" ||
    return 1
  bench_cpu_share
}

# The CPU share of a running world, Kestovar.exe against the bare blit, on a
# 1600 x 1200 virtual screen of its own (KESTOVAR_CPU_SECONDS per program and
# round, default 20; KESTOVAR_CPU_ROUNDS, default 3; KESTOVAR_CPU_BEFORE, an
# earlier build of the program measured beside this one).
bench_cpu_share() {
  local exe
  exe=$(head -n 1 "$build/win32/kestovar-program.txt" 2>/dev/null)
  [ -f "$exe" ] || die "the program is not built ($build/win32)"
  say "CPU share of a dense world running, maximized in a 1600 x 1200 Wine desktop (per cent of one core):"
  "$root/bench/win32/cpu_share.sh" "$exe" "$build/win32/bench/kestovar_bare_blit.exe" \
    "${KESTOVAR_CPU_SECONDS:-20}" "${KESTOVAR_CPU_ROUNDS:-3}"
}

# --- the release -------------------------------------------------------------

cmd_release() {
  install_missing "${build_packages[@]}" "${tool_packages[@]}" "${win32_packages[@]}" "${release_packages[@]}"
  KESTOVAR_JOBS=$jobs "$root/release/release.sh" "$@"
}

# Inside the test command: the release built from the working tree (what is
# being tested, committed or not) into build/release, then each script of
# tests/release, one test each: bash SCRIPT RELEASE-DIR WIN32-TREE. With
# KESTOVAR_CTEST_ARGS="-R PATTERN" only the scripts whose test name
# (release.NAME) matches run, and the release is built only for them.
release_test_pass() {
  local dir=$build/release logs=$build/release/logs pattern= script name log rc selected=()
  [[ " ${KESTOVAR_CTEST_ARGS:-} " =~ \ -R\ +([^ ]+) ]] && pattern=${BASH_REMATCH[1]}
  for script in "$root"/tests/release/*_test.sh; do
    [ -f "$script" ] || continue
    name=release.$(basename "$script" .sh)
    [ -z "$pattern" ] || grep -qE -- "$pattern" <<<"$name" || continue
    selected+=("$script")
  done
  [ ${#selected[@]} -gt 0 ] || return 0
  say "building the release from the working tree into build/release"
  mkdir -p "$logs"
  if ! KESTOVAR_JOBS=$jobs "$root/release/release.sh" --working-tree --out "$dir" >"$logs/release.log" 2>&1; then
    tail -n 20 "$logs/release.log"
    problems+=("release build failed (see $logs/release.log)")
  fi
  for script in "${selected[@]}"; do
    name=release.$(basename "$script" .sh)
    log=$logs/$name.log
    say "test $name"
    # Wine now and then loses a program's output under a full machine: a
    # failed script runs once more, and is named if it needed that.
    KESTOVAR_JOBS=$jobs bash "$script" "$dir" "$build/win32" >"$log" 2>&1 </dev/null &
    child_pid=$!
    wait "$child_pid"
    rc=$?
    child_pid=
    if [ "$rc" -ne 0 ]; then
      say "$name failed once (see $log); running it again"
      mv "$log" "$log.first"
      KESTOVAR_JOBS=$jobs bash "$script" "$dir" "$build/win32" >"$log" 2>&1 </dev/null &
      child_pid=$!
      wait "$child_pid"
      rc=$?
      child_pid=
    fi
    sed 's/^/  /' "$log"
    if [ "$rc" -eq 0 ]; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      problems+=("$name failed (see $log)")
    fi
  done
}

# --- fuzzing ------------------------------------------------------------------

# The libFuzzer targets of tests/fuzz in build/fuzz: clang, with address and
# undefined-behaviour sanitizers, nothing else built there.
fuzz_tree=$build/fuzz

fuzz_compile() {
  if [ ! -f "$fuzz_tree/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$fuzz_tree" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DKESTOVAR_FUZZ=ON -DKESTOVAR_SANITIZE=ON || return 1
  else
    local out
    out=$(cmake -S "$root" -B "$fuzz_tree" 2>&1) || { printf '%s\n' "$out"; return 1; }
  fi
  cmake --build "$fuzz_tree" --parallel "$jobs" --target kestovar_fuzzers
}

fuzz_environment() {
  export UBSAN_OPTIONS=print_stacktrace=1
  local symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
  [ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH=$symbolizer
  return 0
}

# Inside the test command: every target a fixed number of runs (ctest in build/fuzz).
fuzz_test_pass() {
  say "building build/fuzz"
  if ! fuzz_compile; then
    problems+=("build failed in fuzz")
    return
  fi
  fuzz_environment
  run_ctest fuzz
}

# fuzz [SECONDS]: each target for SECONDS, keeping what it finds in
# build/fuzz/fuzz-run/<target>/corpus; failing inputs go to .../artifacts.
cmd_fuzz() {
  local seconds=${1:-60}
  [[ $seconds =~ ^[1-9][0-9]*$ ]] || die "fuzz: the time is a whole number of seconds, not '$seconds'"
  install_missing "${build_packages[@]}" "${tool_packages[@]}" "${fuzz_packages[@]}"
  mkdir -p "$build"
  fuzz_compile || die "build failed in fuzz"
  fuzz_environment
  local name exe work log rc runs stats artifact result failures=0 count=0 reports=()
  while read -r name exe; do
    work=$fuzz_tree/fuzz-run/$name
    log=$work/fuzz.log
    mkdir -p "$work"
    say "fuzzing $name for $seconds s (log: $log)"
    bash "$root/tests/fuzz/run-fuzzer.sh" "$exe" "$root/tests/fuzz" "$work" \
      -max_total_time="$seconds" -timeout=60 </dev/null >"$log" 2>&1 &
    child_pid=$!
    wait "$child_pid"
    rc=$?
    child_pid=
    count=$((count + 1))
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    stats=$(grep -E '^#[0-9]+' "$log" | tail -n 1 | grep -oE '(cov|ft): [0-9]+|corp: [0-9]+' | tr '\n' ' ')
    if [ "$rc" -eq 0 ]; then
      result="no failure"
    else
      failures=$((failures + 1))
      artifact=$(sed -n 's/.*Test unit written to //p' "$log" | tail -n 1)
      result="FAILED (exit code $rc${artifact:+, input $artifact}; see $log)"
    fi
    reports+=("$name: ${runs:-?} runs, ${stats:-no statistics }- $result")
  done <"$fuzz_tree/fuzzers.txt"
  local report
  for report in "${reports[@]}"; do
    say "$report"
  done
  say "fuzz: $count targets, $failures failed"
  [ "$count" -gt 0 ] && [ "$failures" -eq 0 ]
}

# soak [MINUTES]: the soak build on a virtual screen of its own, logging its
# memory, GDI and USER objects and handles; fails when any of them grew.
cmd_soak() {
  local minutes=${1:-30}
  [[ $minutes =~ ^[1-9][0-9]*$ ]] || die "soak: the time is a whole number of minutes"
  install_missing "${build_packages[@]}" "${tool_packages[@]}" "${win32_packages[@]}" "${wine_packages[@]}" \
    "${screen_packages[@]}"
  mkdir -p "$build"
  compile win32 kestovar_soak kestovar_process_counts_tests kestovar_window_list || die "build failed"
  local exe=$build/win32/bench/soak/Kestovar.exe lister=$build/win32/tests/kestovar_window_list.exe
  [ -f "$exe" ] || die "build produced no $exe"
  [ -f "$lister" ] || die "build produced no $lister"
  # A prefix of its own: a test run ends every program in the tests' prefix.
  wineprefix=$build/win32/soak/wineprefix
  start_xvfb
  prepare_wine
  say "checking the probe's counts"
  wine "$build/win32/bench/kestovar_process_counts_tests.exe" || die "the probe's counts are wrong"
  "$root/bench/soak.sh" "$exe" "$minutes" "$build/soak" "$lister" &
  child_pid=$!
  wait "$child_pid"
  local rc=$?
  child_pid=
  return "$rc"
}

usage() {
  sed -n '2,22p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
}

command=${1:-}
[ $# -gt 0 ] && shift
case $command in
  test) cmd_test ;;
  run) cmd_run "$@" ;;
  bench) cmd_bench "$@" ;;
  soak) cmd_soak "$@" ;;
  build) cmd_build ;;
  fuzz) cmd_fuzz "$@" ;;
  release) cmd_release "$@" ;;
  web) cmd_web "$@" ;;
  -h | --help | help) usage ;;
  *) usage >&2; exit 2 ;;
esac
