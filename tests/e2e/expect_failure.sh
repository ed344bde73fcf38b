#!/usr/bin/env bash
# Runs a command whose last argument is a script that begins with "' Fails with: TEXT". Succeeds if
# the command fails and prints that text.
set -u

expected=$(sed -n "1s/^' Fails with: //p" "${!#}")
output=$("$@" 2>&1)
status=$?
echo "$output"
[[ -n $expected && $status -ne 0 && $output == *"$expected"* ]]
