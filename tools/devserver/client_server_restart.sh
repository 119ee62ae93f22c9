#!/usr/bin/env bash
# The game server started again in the middle of a mission: the new server holds no session of
# the client's, so it refuses the client's next request (its failure reply), and the client logs
# in again and flies the mission to its clear. The game server starts again as soon as it has
# answered the mission's start (--restart-after): the client, at the machine's pace, is then in the
# mission's first wave with the session of a server that is no more.
#   client_server_restart.sh DEVSERVER CLIENT FIXTURES_DIR
set -uo pipefail
. "$(dirname "$0")/start_devserver.sh"
devserver=$1 client=$2 fixtures=$3

devserver_work
fail() {
  echo "$1" >&2
  [ -f "$work/steps" ] && cat "$work/steps" >&2
  [ -f "$work/devserver.log" ] && tail -n 5 "$work/devserver.log" >&2
  [ -f "$work/requests" ] && grep '^game ' "$work/requests" | cut -c1-40 >&2
  [ -f "$work/client.log" ] && tail -n 20 "$work/client.log" >&2
  exit 1
}

start_devserver "$devserver" "$work/ports" "$work/devserver.log" --fixtures "$fixtures" \
  --restart-after ZGS_MISSION_START_SUCC_U --request-log "$work/requests"
[ -n "$http_port" ] || fail "development server did not start"
mkdir "$work/data"
XDG_DATA_HOME="$work/data" timeout 240 "$client" --headless --access-url "http://127.0.0.1:$http_port/" \
  --packed-list "http://127.0.0.1:$http_port/packed/access.json" --play-mission 1001 --fast \
  >"$work/steps" 2>"$work/client.log"
status=$?
[ "$status" = 0 ] || fail "the client ended with status $status"
last=$(grep -v '^state digest: ' "$work/steps" | tail -n 1)
[ "${last#result: cleared}" != "$last" ] || fail "the mission was not cleared"
grep -q '^wave 1/' "$work/steps" || fail "the mission's first wave never began"
stop_devserver
grep -q '^refused request .*: no session$' "$work/devserver.log" ||
  fail "the server started again answered a request of no session"
# After the start the server answered before it started again: a request refused, a login, then
# the completion answered.
after=$(grep '^game ' "$work/requests" | awk '{print $2}' | sed -n '/^ZGS_MISSION_START$/,$p' | sed 1d)
again=$(grep -n '^ZGS_LOGIN$' <<<"$after" | head -n 1 | cut -d: -f1)
clear=$(grep -n '^ZGS_COMPLETE_WAVE$' <<<"$after" | tail -n 1 | cut -d: -f1)
[ -n "$again" ] && [ "$again" -gt 1 ] || fail "no login again after the start"
[ -n "$clear" ] && [ "$again" -lt "$clear" ] || fail "no login before the completion answered"
cat "$work/steps"
echo "logged in again and cleared"
