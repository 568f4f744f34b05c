#!/usr/bin/env bash
# Validates the metainfo as strictly as appstreamcli can: every issue fails, down to the pedantic
# ones, which appstreamcli itself prints but passes. No network: addresses are checked in form
# only.
# Usage: check-metainfo.sh APPSTREAMCLI METAINFO_FILE
set -uo pipefail
appstreamcli=$1 metainfo=$2

output=$("$appstreamcli" validate --pedantic --no-net --no-color "$metainfo" 2>&1)
status=$?
echo "$output"
if [ "$status" -ne 0 ] || grep -qE '^[EWIP]: ' <<<"$output"; then
  echo "FAILED: appstreamcli validate --pedantic found issues in $metainfo"
  exit 1
fi
