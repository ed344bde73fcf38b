#!/usr/bin/env bash
# Runs the setup program on a new Windows, takes the installed add-in through a day's work in both
# widths, and uninstalls it again; then installs it once more and uninstalls it through its windows,
# as a user who keeps the add-in in Excel.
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

# What the uninstaller leaves: the user's data and settings, the add-in that the user made in Excel,
# and a file of the user's in the program folder.
check_removed() {
  [ "$(user_data)" = "$data" ] || fail "The user's data or settings were changed."
  [ "$(cat "$addin")" = "$addin_bytes" ] || fail "The add-in in Excel was changed."
  left=$(list_files | comm -13 files_before - | grep -v /ソルネア保存データ)
  [ "$left" = "$folder32"$'\n'"$old_file" ] || fail "Only the user's old file should be left: $left"
}

[ ! -d "$TARVELO_PREFIX" ] || shut_down
rm -rf "$work"
mkdir -p "$work/documents"
cd "$work"
trap shut_down EXIT
wine cmd /c exit
# As if the user had made the add-in in Excel.
addin=$(echo "$drive"/users/*/AppData/Roaming)/Microsoft/AddIns/Ordelix.xla
addin_bytes="made by Excel"
mkdir -p "$(dirname "$addin")"
echo "$addin_bytes" >"$addin"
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
check_removed

# A user who cancels the removal of the add-in is told what is left and how to take it out, since
# Excel would otherwise show an error at each start.
echo "Installing again, and uninstalling through the windows"
wine "$setup" /S || fail "The setup failed the second time."
cp "$folder64/Uninstall.exe" .
window='Tarvelo アンインストール*'
# Into a file: a program that the uninstaller starts may hold on to its output.
wine "$root/build/win64/bin/answer_windows.exe" "$window>ｱﾝｲﾝｽﾄｰﾙ" "Tarvelo>キャンセル" \
  "$window>OK>$(windows_path addin_left.png)" "$window>閉じる" -- Uninstall.exe "_?=$(windows_path .)" \
  >answers || fail "The uninstaller failed: $(cat answers)"
answers=$(cat answers)
echo "$answers"
addin_folder=$(windows_path "$addin" | sed 's/^Z:.*\\drive_c/C:/')
[[ $answers == *"Ordelix.xla は削除されずに残っています。"*"$addin_folder"* ]] ||
  fail "The uninstaller did not say where the add-in is left."
[[ $answers == *"Excel のアドインは残っています。"* && $answers != *成功* ]] ||
  fail "The uninstaller's last page did not say that the add-in is left."
check_removed
shut_down
if grep -Eia "$registration" "$TARVELO_PREFIX/system.reg"; then
  fail "These entries are left in the registry."
fi
echo "The installed add-in works, and is removed cleanly."
