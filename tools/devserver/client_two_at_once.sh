#!/usr/bin/env bash
# Two clients started at the same moment on one fresh data folder register one guest id: the
# first makes the folder's id, the second takes the one it stored. Each round starts both on a
# folder of its own against one development server and waits for both to reach the lobby; then
# the logins the server read must name one id a folder, the id each folder's prefs.dat keeps.
#   client_two_at_once.sh DEVSERVER CLIENT FIXTURES_DIR [ROUNDS]
set -uo pipefail
. "$(dirname "$0")/start_devserver.sh"
devserver=$1 client=$2 fixtures=$3 rounds=${4:-6}
devserver_work
fail() {
  echo "$1" >&2
  for log in "$work"/*.log; do
    [ -s "$log" ] || continue
    echo "--- last lines of $(basename "$log")" >&2
    grep -vE 'Analytics event' "$log" | tail -n 15 >&2
  done
  exit 1
}

start_devserver "$devserver" "$work/ports" "$work/devserver.log" --fixtures "$fixtures" \
  --request-log "$work/requests"
[ -n "$http_port" ] || fail "the development server did not start"
run_client() {
  XDG_DATA_HOME="$1" timeout "${WEX_RUN_TIMEOUT:-90}" "$client" --headless \
    --access-url "http://127.0.0.1:$http_port/" --packed-list "http://127.0.0.1:$http_port/packed/access.json" \
    --exit-at-lobby >"$2.steps" 2>"$2.log"
}

for round in $(seq "$rounds"); do
  data="$work/data$round"
  mkdir -p "$data"
  run_client "$data" "$work/r$round-a" &
  a=$!
  run_client "$data" "$work/r$round-b" &
  b=$!
  wait "$a"
  status_a=$?
  wait "$b"
  status_b=$?
  for who in a b; do
    grep -qx 'lobby entered' "$work/r$round-$who.steps" || fail "round $round: client $who did not reach the lobby"
  done
  [ "$status_a" -eq 0 ] && [ "$status_b" -eq 0 ] || fail "round $round: the clients ended $status_a and $status_b"
done
stop_devserver

# The guest id each login names (the first counted text of the request: its length in UTF-16
# units, then the units), and the one each folder keeps.
python3 - "$work" "$rounds" <<'EOF' || exit 1
import pathlib, struct, sys
work, rounds = pathlib.Path(sys.argv[1]), int(sys.argv[2])
ids = []
for line in (work / "requests").read_text().splitlines():
    server, name, payload = (line.split(" ") + ["", ""])[:3]
    if name != "ZGS_LOGIN":
        continue
    raw = bytes.fromhex(payload)
    (units,) = struct.unpack_from("<i", raw, 0)
    ids.append(raw[4:4 + 2 * units].decode("utf-16-le"))
kept = []
for r in range(1, rounds + 1):
    text = (work / f"data{r}" / "wexclient" / "prefs.dat").read_text()
    line = next((l for l in text.splitlines() if l.startswith("s\tUSERID\t")), None)
    if line is None:
        sys.exit(f"round {r}: prefs.dat keeps no guest id")
    kept.append(line.split("\t")[2])
if len(ids) != 2 * rounds:
    sys.exit(f"{len(ids)} logins for {rounds} rounds of two clients")
if len(set(kept)) != rounds:
    sys.exit(f"the {rounds} folders keep {len(set(kept))} different guest ids")
for r, guest in enumerate(kept, 1):
    if ids.count(guest) != 2:
        sys.exit(f"round {r}: {ids.count(guest)} of the two logins name the id its folder keeps")
if set(ids) != set(kept):
    sys.exit(f"{len(set(ids) - set(kept))} logins name an id no folder keeps (an orphaned account)")
print(f"{rounds} rounds: two clients at once on a fresh folder logged in with one guest id each time")
EOF
