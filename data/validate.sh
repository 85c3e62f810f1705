#!/usr/bin/env bash
# Validates a desktop entry or an AppStream metainfo file with the standard tool, and fails on
# any error or warning, also on the warnings the tools themselves let pass.
set -uo pipefail
kind=$1
file=$2
case "$kind" in
  desktop) output=$(desktop-file-validate "$file" 2>&1); status=$? ;;
  metainfo) output=$(appstreamcli validate --no-net --no-color "$file" 2>&1); status=$? ;;
  *) echo "unknown kind $kind" >&2; exit 2 ;;
esac
echo "$output"
[ "$status" -eq 0 ] || exit 1
# desktop-file-validate: "file: error: …", "file: warning: …"; appstreamcli: "E: …", "W: …".
if grep -qE '^[EW]: |: (error|warning): ' <<<"$output"; then
  exit 1
fi
