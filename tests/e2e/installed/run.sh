#!/usr/bin/env bash
# Runs the setup program on a new Windows, takes the installed add-in through a day's work in both
# widths, and uninstalls it again.
#
#   run.sh SETUP.exe
set -euo pipefail
source "$(dirname "$0")/../../../scripts/common.sh"

setup=$(realpath "$1")
work=$root/build/installed
export TARVELO_PREFIX=$work/wine
drive=$TARVELO_PREFIX/drive_c
folder64="$drive/Program Files/Tarvelo2002"
folder32="$drive/Program Files (x86)/Tarvelo2002"
# Tarvelo's classes, interfaces and type library are registered under identifiers that begin so.
registration='85B0D0E9-4C8F-41EB|Tarvelo'

wine() {
  timeout 600 "$root/scripts/wine.sh" "$@"
}

fail() {
  echo "$1" >&2
  exit 1
}

# Wine writes the registry out when its server ends.
shut_down() {
  wine wineserver -k
  WINEPREFIX=$TARVELO_PREFIX wineserver -w
}

# The workbench is given no library: it has to find the one that the setup registered.
walk_road() {
  local bits=$1
  shift
  echo "The road in $bits bits"
  wine "$root/build/win$bits/bin/workbench.exe" --companion "$(windows_path Ordelix.bas)" \
    --script "$(windows_path "$root/tests/e2e/installed/road$bits.vbs")" "$@"
}

# The guides are read in Notepad: UTF-8 with its mark, CR LF, no Markdown and no developer's command.
check_guides() {
  local guide file
  for guide in インストールガイド 管理者ガイド; do
    file=$folder64/$guide.txt
    [ -f "$file" ] || fail "$guide.txt was not installed."
    [ "$(head -c 3 "$file" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "$guide.txt has no mark."
    ! grep -qv $'\r$' "$file" || fail "$guide.txt has a line without CR LF."
    ! grep -nE '^#|`|^- |scripts/' "$file" || fail "$guide.txt holds Markdown or a developer's line."
  done
  grep -q "アクセス コード" "$folder64/管理者ガイド.txt" || fail "The administrator's guide is not in Japanese."
}

# Every file outside Windows' own folder and the temporary one.
list_files() {
  find "$drive" \( -path "$drive/windows" -o -name Temp \) -prune -o -print | sort
}

user_data() {
  cat "$drive"/users/*/Documents/ソルネア保存データ/* | cksum
  wine reg query 'HKCU\Software\VB and VBA Program Settings' /s
}

[ ! -d "$TARVELO_PREFIX" ] || shut_down
rm -rf "$work"
mkdir -p "$work/documents"
cd "$work"
trap shut_down EXIT
wine cmd /c exit
list_files >files_before

echo "Installing"
wine "$setup" /S || fail "The setup failed."
check_guides
iconv -f CP932 -t UTF-8 "$folder64/companion/Ordelix.bas" >Ordelix.bas
sed 's/$/\r/' "$root/companion/Ordelix.bas" | cmp - Ordelix.bas || fail "The macros were altered."

# As two users, of whom the second is the real one, whose data the uninstaller must leave.
walk_road 32 --documents "$(windows_path documents)"
walk_road 64

echo "Uninstalling"
old_file=$folder32/祭日設定.ini
echo "0101" >"$old_file"
data=$(user_data)
# Started in its own folder, the uninstaller would hand over to a copy of itself and return at once.
cp "$folder64/Uninstall.exe" .
wine Uninstall.exe /S "_?=$(windows_path .)" || fail "The uninstaller failed."

[ "$(user_data)" = "$data" ] || fail "The user's data or settings were changed."
left=$(list_files | comm -13 files_before - | grep -v /ソルネア保存データ)
[ "$left" = "$folder32"$'\n'"$old_file" ] || fail "Only the user's old file should be left: $left"
shut_down
if grep -Eia "$registration" "$TARVELO_PREFIX/system.reg"; then
  fail "These entries are left in the registry."
fi
echo "The installed add-in works, and is removed cleanly."
