#!/usr/bin/env bash
# A person's tap on the home-world map in the window, driven from outside the client: the client
# runs in a window (--tap-points prints where its buttons take taps and what the map's boxes show);
# homeworld_window.py opens the map through xdotool, taps beside a tile and waits until the nearest
# area's panel says it is chosen.
#   homeworld_window.sh DEVSERVER CLIENT FIXTURES_DIR
# Run on a display (xvfb-run). Exit 0 once the panel said so and the run ended well.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
WEX_RUN_TIMEOUT=${WEX_RUN_TIMEOUT:-300} "$here/run_to_lobby.sh" "$1" "$2" "$3" --window --tap-points |
  python3 "$here/homeworld_window.py"
statuses=("${PIPESTATUS[@]}")
[ "${statuses[1]}" -eq 0 ] || { echo "the tap did not choose the area"; exit 1; }
[ "${statuses[0]}" -eq 0 ] || { echo "the run ended with status ${statuses[0]}"; exit 1; }
