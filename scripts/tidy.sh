#!/usr/bin/env bash
# Runs clang-tidy over the add-in and the stand-in, or over the source files that are named.
# Usage: scripts/tidy.sh [FILE...]
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

windows_only='^(src/win32|standin/workbench)/'

# commands PRESET [FLAGS] copies a build's compile commands, with further flags and without what
# is meant for GCC alone: its warning switches and its precompiled headers.
commands() {
  mkdir -p "build/tidy/$1"
  cmake --preset "$1" --no-warn-unused-cli >/dev/null
  sed -E "s# -(Werror|Wno-restrict|Winvalid-pch)##g; s| -include [^ ]*cmake_pch\.hxx||; s| -o | ${2:-} -o |" \
    "build/$1/compile_commands.json" >"build/tidy/$1/compile_commands.json"
}

# Clang does not find the cross-compiler's C++ library by itself.
windows_flags() {
  printf '%s' '--target=x86_64-w64-mingw32 -nostdinc++'
  x86_64-w64-mingw32-g++-posix -x c++ -E -v /dev/null 2>&1 |
    awk '/^ [^ ]*\/include\/c\+\+[^ ]*$/ { printf " -isystem %s", $1 }'
}

# check FILE prints a file's findings in one piece, and nothing if it has none.
check() {
  local preset=native findings
  [[ $1 =~ $windows_only ]] && preset=win64
  findings=$(clang-tidy --quiet -p "build/tidy/$preset" "$1" 2>&1) || {
    echo "$findings"
    return 1
  }
}

if [ $# -gt 0 ]; then
  mapfile -t files < <(realpath --relative-to="$root" -- "$@")
else
  mapfile -t files < <(find "$root/src" "$root/standin" -name '*.cpp' | sort)
  files=("${files[@]#"$root"/}")
fi

install_packages
cd "$root"
commands native
commands win64 "$(windows_flags)"

export -f check
export windows_only
printf '%s\n' "${files[@]}" | xargs -d '\n' -n 1 -P "$(nproc)" bash -c 'check "$1"' check
echo "clang-tidy finds nothing in ${#files[@]} files."
