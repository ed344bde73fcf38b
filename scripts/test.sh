#!/usr/bin/env bash
# Installs what is missing, checks the format, builds everything and runs every test.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

install_missing
scripts/check_sources.sh
trap 'scripts/wine.sh wineserver -k' EXIT

for preset in native win64 win32; do
  echo "Building $preset"
  build $preset
done
for preset in native win64 win32; do
  ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error
done
setup=$(scripts/package.sh)
tests/e2e/installed/run.sh "$setup"
