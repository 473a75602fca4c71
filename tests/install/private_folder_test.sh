#!/usr/bin/env bash
# Runs the tests that start fortavo-cli with another user's rights from a folder only its
# owner may enter, as in a clone under a private home folder: they must still reach the
# program they test.
set -euo pipefail
bin_dir=$1
shift
private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
chmod 0700 "$private"
cp "$bin_dir/fortavo-cli" "$bin_dir/fortavo-graph" "$private/"
for test in "$@"; do
  cp "$bin_dir/$test" "$private/"
  "$private/$test"
done
