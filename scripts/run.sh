#!/usr/bin/env bash
# Builds the add-in and the workbench, and runs them under Wine. See docs/workbench.md.
#
#   scripts/run.sh [--bits 32|64] [--version 8|11|16]
#   scripts/run.sh --script FILE.vbs [--bits 32|64] [--version 8|11|16] [--png OUT] [--trace OUT]
set -euo pipefail
source "$(dirname "$0")/common.sh"

usage() {
  echo "usage: $0 [--script FILE.vbs] [--bits 32|64] [--version 8|11|16] [--png OUT] [--trace OUT]" >&2
  exit 2
}

install_program_folder() {
  local folder="$TARVELO_PREFIX/drive_c/Program Files"
  [ "$bits" = 64 ] || folder+=" (x86)"
  [ -d "$folder" ] || "$root/scripts/wine.sh" cmd /c exit
  rm -rf "$folder/Tarvelo2002"
  [ ! -d "$bin/program" ] || cp -r "$bin/program" "$folder/Tarvelo2002"
}

script='' bits=64 version=16 png='' trace=''
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || usage
  case $1 in
    --script) script=$2 ;;
    --bits) bits=$2 ;;
    --version) version=$2 ;;
    --png) png=$2 ;;
    --trace) trace=$2 ;;
    *) usage ;;
  esac
  shift 2
done
[[ $bits == 32 || $bits == 64 ]] || usage
[[ $version == 8 || $version == 11 || $version == 16 ]] || usage

bin=$root/build/win$bits/bin
sample=$root/standin/workbench/sample.vbs
options=(--library "$(windows_path "$bin/Tarvelo.dll")"
  --companion "$(windows_path "$root/companion/Ordelix.bas")" --version "$version")

# Runs in one prefix take turns, since they share its one keyboard.
export TARVELO_PREFIX=${TARVELO_PREFIX:-$root/build/wine}
mkdir -p "$root/build"
exec 8>"$TARVELO_PREFIX.lock"
flock 8
install_missing 8>&-
build "win$bits" workbench_with_addin 8>&-

if [ -z "$script" ] && [ -n "${DISPLAY:-}" ]; then
  exec 8>&-
  # A prefix serves one display at a time. This one also keeps the user's settings and files.
  export TARVELO_PREFIX=$root/build/wine-desktop TARVELO_DISPLAY=$DISPLAY
  install_program_folder
  exec "$root/scripts/wine.sh" "$bin/workbench.exe" "${options[@]}" --sample "$(windows_path "$sample")"
fi

[ -n "$script" ] || png=${png:-$root/build/sample.png}
documents=$TARVELO_PREFIX.documents
rm -rf "$documents"
mkdir "$documents"
install_program_folder 8>&-
options+=(--script "$(windows_path "${script:-$sample}")" --documents "$(windows_path "$documents")")
[ -z "$png" ] || options+=(--png "$(windows_path "$png")")
[ -z "$trace" ] || options+=(--trace "$(windows_path "$trace")")
status=0
timeout --foreground 300 "$root/scripts/wine.sh" "$bin/workbench.exe" "${options[@]}" 8>&- || status=$?
if [ $status = 124 ]; then
  echo "The script is taking too long." >&2
  "$root/scripts/wine.sh" wineserver -k
fi
[ $status = 0 ] || exit $status
[ -n "$script" ] || echo "$png"
