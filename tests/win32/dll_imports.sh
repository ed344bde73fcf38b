#!/usr/bin/env bash
# Fails if the library needs anything that Windows does not bring, or exports more than a server's
# four functions.
#
#   dll_imports.sh OBJDUMP LIBRARY
set -euo pipefail

headers=$("$1" -p "$2")
windows='advapi32|comctl32|comdlg32|gdi32|imm32|kernel32|msvcrt|ole32|oleaut32|shell32|user32'
windows+='|bcrypt|oleacc|uxtheme|windowscodecs|winspool'
if grep 'DLL Name:' <<<"$headers" | grep -viE ": ($windows)\.(dll|drv)$"; then exit 1; fi

sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers" | grep -oP '\d\] \K\w+$' |
  diff - <(printf '%s\n' DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer)
