#!/usr/bin/env bash
# Installs what is missing, checks the format, builds everything and runs every test.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

prefix32=$root/build/wine32

run_ctest() {
  ctest --test-dir "build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error
}

# Where 32-bit programs have to be emulated (see wine.sh), a fault of the emulator can wreck a
# run. Only there does a suite get a second try.
again_if_emulated() {
  ! /usr/lib/wine/wine --version >/dev/null 2>&1 || return 1
  echo "Trying again, since the emulator may be at fault."
  TARVELO_PREFIX=$prefix32 scripts/wine.sh wineserver -k
  "$@"
}

test_win64() {
  run_ctest win64
}

test_win32() {
  export TARVELO_PREFIX=$prefix32
  run_ctest win32 || again_if_emulated ctest --test-dir build/win32 --rerun-failed --output-on-failure
}

test_installed() {
  tests/e2e/installed/run.sh "$setup" || again_if_emulated tests/e2e/installed/run.sh "$setup"
}

stop_wine() {
  scripts/wine.sh wineserver -k
  TARVELO_PREFIX=$prefix32 scripts/wine.sh wineserver -k
}

install_missing
scripts/check_sources.sh
trap stop_wine EXIT

echo "Building for Windows"
build win64
build win32
setup=$(scripts/package.sh)

# The suites under Wine mostly wait, so they run beside the native one, each in a prefix of its own.
declare -A running
for suite in win64 win32 installed; do
  "test_$suite" >"build/test_$suite.log" 2>&1 &
  running[$suite]=$!
done

failed=()
echo "Building and testing natively"
(renice -n 10 $BASHPID >/dev/null && build native && run_ctest native) || failed+=(native)
for suite in "${!running[@]}"; do
  wait "${running[$suite]}" || failed+=("$suite")
  cat "build/test_$suite.log"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed: ${failed[*]}" >&2
  exit 1
fi
echo "Every suite passed."
