#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one function of a test once for each length of the temporary folder (TMPDIR) it is given, in
# its own HOME and XDG folders as every test, so that what the test checks cannot depend on where
# the temporary folder happens to be: temporary-path-lengths.sh <test executable> <function> <length>...
# The folders are made below a short folder of /tmp; a length must leave room for it (16 bytes at least).
set -u
test=$1 function=$2
shift 2
isolated="$(dirname "$0")/../run-isolated.sh"
base=$(mktemp -d /tmp/zt.XXXXXX)
trap 'rm -rf "$base"' EXIT
failed=0
for length in "$@"; do
    pad=$((length - ${#base} - 1))
    if [ "$pad" -lt 1 ]; then
        echo "FAIL: no temporary folder of $length bytes below $base"
        failed=1
        continue
    fi
    folder="$base/$(printf '%*s' "$pad" '' | tr ' ' 't')"
    mkdir -p "$folder"
    echo "temporary folder of ${#folder} bytes: $folder"
    if ! "$isolated" env TMPDIR="$folder" "$test" "$function"; then
        echo "FAIL: $function with a temporary folder of ${#folder} bytes"
        failed=1
    fi
done
exit "$failed"
