#!/usr/bin/env bash
# Checks the sources' format, and that includes run one way.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

find src standin tests bench -name '*.h' -o -name '*.cpp' |
  xargs -P "$(nproc)" -n 40 clang-format --dry-run --Werror

# A folder may include itself and those before it.
layers=(runtime excel forms core drawing sheets attributes redraw text templates toolbars
  settings_dialogs addin win32)
allowed=
for layer in "${layers[@]}"; do
  allowed+=${allowed:+|}$layer
  if grep -rsn '^#include "[a-z_0-9]*/' "src/$layer" | grep -Ev "#include \"($allowed)/"; then
    echo "src/$layer includes a folder above it." >&2
    exit 1
  fi
done

if grep -rn '^#include <windows.h>' src --exclude-dir=win32; then
  echo "Only src/win32 may include <windows.h>." >&2
  exit 1
fi
