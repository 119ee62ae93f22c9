#!/usr/bin/env bash
# A packet key or application version the client cannot use is refused when given on the command
# line, on a fresh configure or later; only a build folder configured before the check existed has
# its old defaults moved to the checked form.
#   check-settings_test.sh SOURCE_DIR
set -uo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

refused() {  # folder, setting
  if cmake -S "$src" -B "$1" -G Ninja "-D$2" >"$work/out" 2>&1; then
    echo "configure with -D$2 in $1 was taken" >&2
    fail=1
  elif ! grep -q "${2%%=*} must be" "$work/out"; then
    echo "configure with -D$2 failed without a word on ${2%%=*}:" >&2
    tail -n 20 "$work/out" >&2
    fail=1
  fi
}

for setting in WEX_APP_VERSION=1.0.0 WEX_PACKET_KEY=1350193207; do
  refused "$work/fresh" "$setting"
  rm -rf "$work/fresh"
done

# A folder from before the check: its cache holds the old defaults and no mark of the check.
mkdir "$work/old"
printf 'WEX_APP_VERSION:STRING=1.0.0\nWEX_PACKET_KEY:STRING=1350193207\n' >"$work/old/CMakeCache.txt"
if ! cmake -S "$src" -B "$work/old" -G Ninja >"$work/out" 2>&1; then
  echo "the old folder was not configured:" >&2
  tail -n 20 "$work/out" >&2
  fail=1
fi
for want in WEX_APP_VERSION:STRING=100 WEX_PACKET_KEY:STRING=20535; do
  grep -qx "$want" "$work/old/CMakeCache.txt" || { echo "old folder: no $want" >&2; fail=1; }
done
# Once checked, the folder takes the old values from the command line no more than a fresh one.
refused "$work/old" WEX_APP_VERSION=1.0.0
exit "$fail"
