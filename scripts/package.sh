#!/usr/bin/env bash
# Builds the setup program, and prints its path. See docs/installation.md.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"
# Some of the files have Japanese names.
export LC_ALL=C.UTF-8

stage=$root/build/package
setup=$root/build/TarveloSetup.exe
library_limit=6000000

# stage_library BITS ARCHITECTURE
stage_library() {
  local bin=build/win$1/bin library=$stage/win$1/Tarvelo.dll size
  build "win$1" Tarvelo program_files
  cp -r "$bin/program" "$stage/win$1"
  "$2-w64-mingw32-strip" -o "$library" "$bin/Tarvelo.dll"
  size=$(stat -c %s "$library")
  echo "The $1-bit library has $size bytes." >&2
  if [ "$size" -ge $library_limit ]; then
    echo "It must stay under $library_limit." >&2
    exit 1
  fi
}

with_crlf() {
  sed 's/$/\r/' "$1"
}

# The guides are written in Markdown and installed as plain text: a heading keeps its words with a
# mark of its own, code loses its backticks and fences and is indented, an item gets a dot.
as_plain_text() {
  awk '
    /^```/ { code = !code; next }
    code { print "    " $0; next }
    /^# / { print substr($0, 3); next }
    /^## / { print "■ " substr($0, 4); next }
    /^### / { print "□ " substr($0, 5); next }
    { gsub(/`/, ""); sub(/^- /, "・"); print }
  ' "$1" | sed 's/$/\r/'
}

# The VBA editor and the script host read code page 932. Notepad knows UTF-8 by its mark.
stage_common_files() {
  local file
  mkdir -p "$stage/common/companion"
  for file in companion/* packaging/Ordelix.vbs; do
    with_crlf "$file" | iconv -f UTF-8 -t CP932 >"$stage/common/companion/${file##*/}"
  done
  { printf '\xEF\xBB\xBF' && as_plain_text docs/installation.md; } >"$stage/common/インストールガイド.txt"
  { printf '\xEF\xBB\xBF' && as_plain_text docs/administration.ja.md; } >"$stage/common/管理者ガイド.txt"
}

# The uninstaller names every file, since the user's own may lie among them.
list_for_removal() {
  find "$stage/$1" -mindepth 1 -depth \
    \( -type d -printf 'RMDir' -o -printf 'Delete' \) -printf ' "$Folder/%P"\n' |
    tr / '\\' >"$stage/remove_$1.nsh"
}

install_missing
rm -rf "$stage" "$setup"
mkdir -p "$stage"
stage_library 32 i686
stage_library 64 x86_64
stage_common_files
for files in win32 win64 common; do list_for_removal $files; done
makensis -V2 -WX -INPUTCHARSET UTF8 "-DSTAGE=$stage" "-DSETUP=$setup" packaging/setup.nsi >&2
echo "$setup"
