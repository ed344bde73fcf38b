#!/usr/bin/env bash
# Runs a Windows program in the project's own Japanese Wine prefix, made on first use.
#
#   scripts/wine.sh PROGRAM [ARGUMENT...]
#   scripts/wine.sh wineserver -k          ends whatever runs in the prefix
#
# Windows open on a hidden display, unless TARVELO_DISPLAY names one. TARVELO_PREFIX names another
# prefix than build/wine. TARVELO_DPI sets the screen's resolution, 96 unless given, for the programs
# started from then on in the prefix, so runs at other resolutions should not share a prefix.
set -euo pipefail
source "$(dirname "$0")/common.sh"

export WINEPREFIX=${TARVELO_PREFIX:-$root/build/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe="
state=$WINEPREFIX.state
wine=$state/lib/wine/wine64

# Some virtual machines' kernels start no 32-bit program. Wine first tries a "wine-preloader"
# beside its loaders, so a private copy of those lets an emulator step in.
make_loaders() {
  local folder=$state/lib/wine
  rm -rf "${state:?}/lib" "$state/share"
  mkdir -p "$folder"
  ln -s /usr/share "$state/share"
  ln -s /usr/lib/{i386,x86_64}-linux-gnu "$state/lib"
  cp /usr/lib/wine/wine* "$folder"
  "$folder/wine" --version && return
  gcc -m32 -O -shared -fPIC -nostdlib "$root/scripts/emulator_shim.c" -o "$folder/shim.so"
  printf '#!/bin/sh\nexec qemu-i386 -E "LD_PRELOAD=%s" "$@"\n' "$folder/shim.so" \
    >"$folder/wine-preloader"
  chmod +x "$folder/wine-preloader"
}

use_display() {
  export DISPLAY=${TARVELO_DISPLAY:-:$(cat "$state/display")}
}

# Wine's server outlives a program by some seconds, so that the next one starts quickly. The hidden
# display lasts as long as the server does.
start_server() {
  wineserver -p20
  if [ -z "${TARVELO_DISPLAY:-}" ]; then
    : >"$state/display"
    setsid Xvfb -displayfd 3 -screen 0 1600x1000x24 -dpi 96 -nolisten tcp -noreset \
      3>"$state/display" &
    local screen=$!
    until [ -s "$state/display" ]; do
      kill -0 $screen
      sleep 0.05
    done
    setsid bash -c "while wineserver -w; sleep 3; wineserver -k0; do :; done; kill $screen" &
  fi
  use_display
  # Started here, Windows' own background programs do not hold on to the caller's output.
  "$wine" cmd /c exit
  # The hidden display has no window manager, for which Wine would wait whenever it hides a window.
  local managed=N
  [ -z "${TARVELO_DISPLAY:-}" ] || managed=Y
  "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d $managed /f
}

replace_font() {
  "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$1" /d "$2" /f
}

finish_prefix() {
  local link font
  # Wine links the user's folders into the real home; the add-in must not write there.
  find "$WINEPREFIX/drive_c/users" -type l | while read -r link; do
    rm "$link"
    mkdir "$link"
  done
  for font in 'MS UI Gothic' 'MS PGothic' 'ＭＳ Ｐゴシック' 'ＭＳ Ｐ明朝'; do
    replace_font "$font" IPAPGothic
  done
  for font in 'MS Gothic' 'ＭＳ ゴシック' 'ＭＳ 明朝'; do
    replace_font "$font" IPAGothic
  done
  # The signs on the caption buttons are letters of this font, which Wine does not find by itself.
  ln -sf /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts"
  wineserver -k
  wineserver -w
  rm -f "$state/dpi"
  touch "$state/made"
}

# Programs read the resolution as they start.
set_dpi() {
  local dpi=${TARVELO_DPI:-96}
  [ "$(cat "$state/dpi" 2>/dev/null || echo 96)" != "$dpi" ] || return 0
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f
  echo "$dpi" >"$state/dpi"
}

ensure_server() {
  if [ ! -f "$state/made" ] || [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineserver -k || true
    wineserver -w
    make_loaders
    rm -f "$WINEPREFIX/.update-timestamp"
    start_server
    finish_prefix
  fi
  wineserver -k0 || start_server
}

if [ "${1:-}" = wineserver ]; then
  [ ! -d "$WINEPREFIX" ] || "$@" || true
  exit
fi

mkdir -p "$WINEPREFIX" "$state"
[ -f "$state/made" ] || install_locale
export LC_ALL=ja_JP.UTF-8
# Its output is shown only when it fails. A tested subshell would not stop at its first failure.
set +e
(
  set -e
  flock 9
  ensure_server 9>&-
  set_dpi
) 9>"$state/lock" </dev/null >"$state/log" 2>&1
ready=$?
set -e
if [ $ready != 0 ]; then
  echo "Wine could not be made ready:" >&2
  cat "$state/log" >&2
  exit $ready
fi

use_display
exec "$wine" "$@"
