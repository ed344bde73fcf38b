# Shared by the scripts beside it: installing what is missing, naming paths for Wine, and building.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
  cmake ninja-build ccache g++ mold libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang-format clang-tidy g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  wine wine64 wine32:i386 qemu-user xvfb locales fonts-wine fonts-ipafont-gothic
  librsvg2-bin imagemagick nsis
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local package installed missing=()
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package} \n' "${packages[@]}" 2>/dev/null) || true
  for package in "${packages[@]}"; do
    [[ $'\n'$installed == *$'\n'"installed ${package%:*} "* ]] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}" >&2
  as_root dpkg --add-architecture i386
  as_root apt-get update -qq >&2
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Wine takes its code page from the locale.
install_locale() {
  locale -a | grep -ix 'ja_JP.utf-\?8' >/dev/null || as_root localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
}

install_missing() {
  install_packages
  install_locale
}

windows_path() {
  local path
  path=$(realpath -m -- "$1")
  echo "Z:${path//\//\\}"
}

# build PRESET [TARGET...] keeps quiet unless it fails.
build() {
  local preset=$1 log=$root/build/$1.log
  shift
  mkdir -p "$root/build"
  (
    cd "$root" &&
      { [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"; } &&
      cmake --build --preset "$preset" ${1:+--target "$@"}
  ) >"$log" 2>&1 || {
    cat "$log" >&2
    return 1
  }
}
