#!/usr/bin/env bash
# A person's play in the window, driven from outside the client: the client runs in a window with
# nothing run by itself (no --play-mission) and prints where its controls take taps
# (--tap-points); window_play.py reads that and presses and steers through xdotool, as the window
# system delivers a person's mouse, until the mission's result says cleared.
#   window_play.sh DEVSERVER CLIENT FIXTURES_DIR [MISSION_NAME [ITEM MISSION_NUMBER]]
# (ITEM: the mission's place in the chapter's list, from 0; the start must name MISSION_NUMBER)
# Run on a display (xvfb-run). Exit 0 once the result said cleared and the run ended well.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
name=${4:-Outpost 1}
WEX_RUN_TIMEOUT=${WEX_RUN_TIMEOUT:-400} "$here/run_to_lobby.sh" "$1" "$2" "$3" --window --tap-points |
  python3 "$here/window_play.py" "$name" "${@:5}"
statuses=("${PIPESTATUS[@]}")
[ "${statuses[1]}" -eq 0 ] || { echo "the play did not clear the mission"; exit 1; }
[ "${statuses[0]}" -eq 0 ] || { echo "the run ended with status ${statuses[0]}"; exit 1; }
