#!/usr/bin/env bash
# Builds a private MIME database from our MIME file alone and checks that it names density files
# by their *.den.txt glob and treats them as plain text.
# Usage: check-mime-type.sh UPDATE_MIME_DATABASE MIME_XML MIME_TYPE
set -euo pipefail
update_mime_database=$1 mime_xml=$2 mime_type=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages"
cp "$mime_xml" "$work/mime/packages/"
"$update_mime_database" "$work/mime"

grep -qx "[0-9]*:$mime_type:\*\.den\.txt" "$work/mime/globs2" ||
  { echo "no *.den.txt glob for $mime_type in:"; cat "$work/mime/globs2"; exit 1; }
grep -qx "$mime_type text/plain" "$work/mime/subclasses" ||
  { echo "$mime_type is not a kind of text/plain:"; cat "$work/mime/subclasses"; exit 1; }
echo "$mime_type: *.den.txt, a kind of text/plain"
