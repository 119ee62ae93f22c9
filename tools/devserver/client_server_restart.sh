#!/usr/bin/env bash
# The game server started again in the middle of a mission: the new server holds no session of
# the client's, so it refuses the client's next request (its failure reply), and the client logs
# in again and flies the mission to its clear. The first server is stopped once the first wave has
# begun (the client paced, so that the wave is still running), the second listens on the same ports.
#   client_server_restart.sh DEVSERVER CLIENT FIXTURES_DIR
set -uo pipefail
. "$(dirname "$0")/start_devserver.sh"
devserver=$1 client=$2 fixtures=$3

work=$(mktemp -d)
client_pid=""
cleanup() {
  [ -n "$client_pid" ] && kill -KILL "$client_pid" 2>/dev/null
  stop_devserver
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$1" >&2
  [ -f "$work/steps" ] && cat "$work/steps" >&2
  [ -f "$work/devserver2.log" ] && tail -n 5 "$work/devserver2.log" >&2
  [ -f "$work/client.log" ] && tail -n 20 "$work/client.log" >&2
  exit 1
}

start_devserver "$devserver" "$work/ports" "$work/devserver1.log" --fixtures "$fixtures"
[ -n "$http_port" ] || fail "development server did not start"
port() { awk -v k="$1" '$1 == k {print $2}' "$work/ports"; }
same_ports=(--http-port "$(port HTTP)" --check-port "$(port CHECK)" --access-port "$(port ACCESS)"
  --game-port "$(port GAME)" --chat-port "$(port CHAT)")
mkdir "$work/data"
XDG_DATA_HOME="$work/data" "$client" --headless --access-url "http://127.0.0.1:$http_port/" \
  --packed-list "http://127.0.0.1:$http_port/packed/access.json" --play-mission 1001 --mission-seconds 150 \
  >"$work/steps" 2>"$work/client.log" &
client_pid=$!
for _ in $(seq 1 1200); do
  grep -q '^wave 1/' "$work/steps" && break
  kill -0 "$client_pid" 2>/dev/null || break
  sleep 0.05
done
grep -q '^wave 1/' "$work/steps" || fail "the mission's first wave never began"
stop_devserver
start_devserver "$devserver" "$work/ports2" "$work/devserver2.log" --fixtures "$fixtures" "${same_ports[@]}" \
  --request-log "$work/requests"
[ -n "$http_port" ] || fail "the development server did not start again on its ports"

for _ in $(seq 1 3000); do
  kill -0 "$client_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$client_pid" 2>/dev/null && fail "the client did not end"
wait "$client_pid"
status=$?
client_pid=""
[ "$status" = 0 ] || fail "the client ended with status $status"
last=$(tail -n 1 "$work/steps")
[ "${last#result: cleared}" != "$last" ] || fail "the mission was not cleared"
stop_devserver
grep -q '^refused request .*: no session$' "$work/devserver2.log" ||
  fail "the server started again answered a request of no session"
# The client logged in to the new server before the completion it answered.
login=$(grep -n '^game ZGS_LOGIN ' "$work/requests" | head -n 1 | cut -d: -f1)
clear=$(grep -n '^game ZGS_COMPLETE_WAVE ' "$work/requests" | tail -n 1 | cut -d: -f1)
[ -n "$login" ] && [ -n "$clear" ] && [ "$login" -lt "$clear" ] || fail "no login before the completion answered"
cat "$work/steps"
echo "logged in again and cleared"
