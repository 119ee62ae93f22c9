#!/usr/bin/env bash
# The tour in a window on a virtual display, taking a picture of every screen it shows: the run
# ends 0, and it wrote one picture at least per screen, none of them blank. Nobody watches: the
# frames go at the machine's pace (--fast).
#   tour_pictures.sh DEVSERVER CLIENT FIXTURES_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
out=$(WEX_RUN_TIMEOUT=${WEX_RUN_TIMEOUT:-500} "$here/run_to_lobby.sh" "$@" --tour --play-mission 1001 --window \
      --fast --screenshots "$pictures")
status=$?
echo "$out" | grep -E '^(tour|screenshots|failure)'
[ $status -eq 0 ] || { echo "the tour ended with status $status"; exit 1; }
screens=$(echo "$out" | sed -n 's/^tour: \([0-9]*\) screens.*/\1/p')
[ -n "$screens" ] || { echo "no summary line"; exit 1; }
python3 "$here/check_pictures.py" "$pictures" "$screens" --sources "$here/../../game" \
  --known-file "$here/pictures_expected.txt"
