# Wine settings for Kestovar's private prefix; sourced by wine-run.sh and kestovar.sh.
# Nothing here uses or changes the user's own prefix (~/.wine).

# kv_wine_env PREFIX: export the environment for running programs in PREFIX.
kv_wine_env() {
  export WINEPREFIX=$1
  export WINEARCH=win32
  # No installer dialogs for Mono and Gecko in a headless run; no menu entries
  # or file associations written to the user's desktop.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export WINEDEBUG=-all
  # Wine maps Unix file names through the locale's character set; without a
  # UTF-8 one, names outside ASCII do not open.
  if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
    export LC_ALL=C.UTF-8
  fi
}

# kv_wine_prefix_ready: create the prefix once (wineboot -i) if it is not
# complete yet. Safe when several programs start at the same time.
kv_wine_prefix_ready() {
  local marker=$WINEPREFIX/.kestovar-prefix-ready
  [ -e "$marker" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")" || return 1
  (
    flock 9 || exit 1
    [ -e "$marker" ] && exit 0
    rm -rf "$WINEPREFIX"
    if ! wineboot -i >/dev/null 2>&1 </dev/null; then
      echo "wine: could not create the prefix $WINEPREFIX" >&2
      exit 1
    fi
    # Wine's own fonts (System, MS Sans Serif, Tahoma, Marlett for the caption
    # buttons) come from the fonts-wine package; this Wine looks for them in
    # the prefix only.
    local font
    for font in /usr/share/wine/fonts/*; do
      [ -e "$font" ] || continue
      [ -e "$WINEPREFIX/drive_c/windows/Fonts/${font##*/}" ] ||
        ln -s "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
    done
    # A crashing program prints its backtrace and ends instead of waiting in a
    # crash dialog nobody can close.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
      >/dev/null 2>&1 </dev/null
    # wineboot returns before the registry is written back; wait for that.
    wineserver -w
    touch "$marker"
  ) 9>"$WINEPREFIX.lock"
}

# kv_wine_desktop [WxH]: with a size, every window of the prefix opens inside
# one Wine desktop of that size, which draws frames and maximizes as Windows
# does (a bare X server has no window manager); without one, windows go
# straight to the X display. Changes the prefix only when the setting differs.
kv_wine_desktop() {
  local want=${1:-} state=$WINEPREFIX/.kestovar-desktop have=
  [ -f "$state" ] && have=$(cat "$state")
  [ "$want" = "$have" ] && [ -f "$state" ] && return 0
  if [ -n "$want" ]; then
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d "$want" /f \
      >/dev/null 2>&1 </dev/null &&
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f \
      >/dev/null 2>&1 </dev/null || return 1
  else
    wine reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null 2>&1 </dev/null
  fi
  printf '%s' "$want" >"$state"
}

# kv_wine_stop: end every program and the wineserver of the prefix.
kv_wine_stop() {
  [ -d "$WINEPREFIX" ] || return 0
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  return 0
}
