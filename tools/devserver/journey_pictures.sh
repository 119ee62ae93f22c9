#!/usr/bin/env bash
# The journey in a window on a virtual display, taking a picture of every screen it reaches as it
# first opens and of the screen after each action: the run ends 0 with no failure, it wrote a
# picture at least per screen reached, and the words check passes on all of them.
#   journey_pictures.sh DEVSERVER CLIENT FIXTURES_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
out=$(WEX_RUN_TIMEOUT=${WEX_RUN_TIMEOUT:-500} "$here/run_to_lobby.sh" "$@" --journey --play-mission 1001 --window \
      --screenshots "$pictures")
status=$?
echo "$out" | grep -E '^(journey|screenshots|failure)'
[ $status -eq 0 ] || { echo "the journey ended with status $status"; exit 1; }
screens=$(echo "$out" | sed -n 's/^journey: \([0-9]*\) of .*/\1/p')
[ -n "$screens" ] || { echo "no summary line"; exit 1; }
# The name the journey gives its captain, as a person types one, is the person's word.
args=(--sources "$here/../../game" --typed Nova7 --known-file "$here/pictures_expected.txt")
python3 "$here/check_pictures.py" "$pictures" "$screens" "${args[@]}"
