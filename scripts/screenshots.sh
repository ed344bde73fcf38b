#!/usr/bin/env bash
# Saves a picture of every window of the add-in at one screen resolution, for looking at by eye.
#
#   scripts/screenshots.sh DPI FOLDER
#
# A resolution other than 96 gets a Wine prefix of its own, build/wine-DPI, so that the prefix of
# the tests keeps its own resolution.
set -euo pipefail
source "$(dirname "$0")/common.sh"
[ $# -eq 2 ] || {
  echo "usage: $0 DPI FOLDER" >&2
  exit 2
}
export TARVELO_DPI=$1
[ "$1" = 96 ] || export TARVELO_PREFIX=${TARVELO_PREFIX:-$root/build/wine-$1}
folder=$(realpath -m -- "$2")
mkdir -p "$folder"
build win64 form_viewer workbench_with_addin

# Without arguments the viewer lists the forms that it knows, after a line of usage.
viewer=$root/build/win64/bin/form_viewer.exe
names=$("$root/scripts/wine.sh" "$viewer" | tail -n +2 | tr -d '\r') || true
for name in $names; do
  "$root/scripts/wine.sh" "$viewer" "$name" "$(windows_path "$folder/$name.png")"
done
for script in "$root"/tests/e2e/pictures/*.vbs; do
  TARVELO_PICTURES=$(windows_path "$folder") "$root/scripts/run.sh" --script "$script"
done
