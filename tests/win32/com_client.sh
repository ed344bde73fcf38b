#!/usr/bin/env bash
# Registers the library, runs the script client against it, and unregisters it again.
#
#   com_client.sh LIBRARY 32|64
set -euo pipefail

library=$1
here=$(cd "$(dirname "$0")" && pwd)
wine=$here/../../scripts/wine.sh
tools='C:\windows\system32\'
[ "$2" = 64 ] || tools='C:\windows\syswow64\'

forget_settings() {
  "$wine" reg delete 'HKCU\Software\VB and VBA Program Settings\vantorel2000' /f >/dev/null 2>&1 ||
    true
}

run_client() {
  forget_settings
  "$wine" "${tools}cscript.exe" //nologo "Z:$here/com_client.vbs" 2>&1 || true
}

fail() {
  echo "$1" >&2
  exit 1
}

# The script host's status says nothing, so the script's last line has to.
success='All answers were right'

trap forget_settings EXIT
"$wine" "${tools}regsvr32.exe" /s "Z:$library" || fail "Registering failed."
output=$(run_client)
[[ $output == *$success* ]] || fail "The client did not succeed: $output"
"$wine" "${tools}regsvr32.exe" /s /u "Z:$library" || fail "Unregistering failed."
[[ $(run_client) != *$success* ]] || fail "The classes can still be created after unregistering."
