#!/usr/bin/env bash
# The journey in a window on a virtual display, taking a picture of every screen it reaches as it
# first opens and of the screen after each action: the run ends 0 with no failure, it wrote a
# picture at least per screen reached, and the words check passes on all of them.
#   journey_pictures.sh DEVSERVER CLIENT FIXTURES_DIR
# The same in parts, side by side: each part runs the whole journey and takes its share of the
# pictures into DIR/K (its summary line in DIR/K.summary once it ended well); the check then reads
# every part's pictures as one run's.
#   journey_pictures.sh DEVSERVER CLIENT FIXTURES_DIR --part K N DIR
#   journey_pictures.sh --check N DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The name the journey gives its captain, as a person types one, is the person's word.
check_args=(--sources "$here/../../game" --typed Nova7 --known-file "$here/pictures_expected.txt")
# The count of screens a summary line ("journey: N of M screens, ...") says were reached.
screens_of() { sed -n 's/^journey: \([0-9]*\) of .*/\1/p' <<<"$1"; }

if [ "${1:-}" = --check ]; then
  parts=$2 dir=$3
  folders=()
  for k in $(seq 1 "$parts"); do
    [ -f "$dir/$k.summary" ] || { echo "part $k of $parts did not end well"; exit 1; }
    folders+=("$dir/$k")
  done
  summary=$(sort -u "$dir"/[0-9]*.summary)
  [ "$(wc -l <<<"$summary")" = 1 ] || { echo "the parts' journeys went otherwise:"; echo "$summary"; exit 1; }
  echo "$summary"
  screens=$(screens_of "$summary")
  python3 "$here/check_pictures.py" "${folders[@]}" "$screens" "${check_args[@]}"
  exit
fi

part=()
if [ "${4:-}" = --part ]; then
  k=$5 parts=$6 dir=$7
  rm -rf "${dir:?}/$k" "$dir/$k.summary"
  mkdir -p "$dir/$k"
  pictures=$dir/$k
  part=(--pictures-part "$k/$parts")
  set -- "$1" "$2" "$3"
else
  pictures=$(mktemp -d)
  trap 'rm -rf "$pictures"' EXIT
fi
out=$(WEX_RUN_TIMEOUT=${WEX_RUN_TIMEOUT:-500} "$here/run_to_lobby.sh" "$@" --journey --play-mission 1001 --window \
      --screenshots "$pictures" "${part[@]}")
status=$?
echo "$out" | grep -E '^(journey|screenshots|failure)'
[ $status -eq 0 ] || { echo "the journey ended with status $status"; exit 1; }
summary=$(echo "$out" | grep '^journey: ')
screens=$(screens_of "$summary")
[ -n "$screens" ] || { echo "no summary line"; exit 1; }
if [ ${#part[@]} -gt 0 ]; then
  # A part wrote its share: none when the share is lost.
  ls "$pictures"/*.png >/dev/null 2>&1 || { echo "part $k of $parts took no picture"; exit 1; }
  echo "$summary" >"$dir/$k.summary"
  exit 0
fi
python3 "$here/check_pictures.py" "$pictures" "$screens" "${check_args[@]}"
