#!/usr/bin/env bash
# A continue whose answer is on its way when the client is killed: one development server keeps the
# player across two client runs on one data folder, and holds back its answer to the first continue
# (--damage-reply ZGS_MISSION_CONTINUE_SUCC_U:hold) once it has taken the continue item and marked
# the open mission revived. The first run, the journey, loses the fixture mission 1007 and presses
# the continue; it is killed (SIGKILL) while the answer is held. The second run logs in, is told the
# mission is still open, answers the lobby's resume question yes and flies the mission on, revived,
# to its end (no fleet outlasts it): one continue item taken in all, no second continue asked, and
# no new mission started in its place.
#   client_continue_killed.sh DEVSERVER CLIENT FIXTURES_DIR
set -uo pipefail
. "$(dirname "$0")/start_devserver.sh"
devserver=$1 client=$2 fixtures=$3

devserver_work
fail() { devserver_fail "$1" -t -n 40 "$work/steps1" "$work/steps2" -u -n 20 "$work/client.log"; }
# The continue items the server holds now.
continue_items() {
  python3 - "$http_port" <<'PY'
import json, sys, urllib.request
with urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/dev/player", timeout=10) as r:
    state = json.load(r)
print(sum(i["COUNT"] for i in state["player"].get("ITEMS", []) if i["ITEMINDEX"] == 11))
PY
}

start_devserver "$devserver" "$work/ports" "$work/devserver.log" --fixtures "$fixtures" \
  --request-log "$work/requests" --damage-reply ZGS_MISSION_CONTINUE_SUCC_U:hold
[ -n "$http_port" ] || fail "development server did not start"
held_before=$(continue_items) || fail "the server's player cannot be read"
mkdir "$work/data"
args=(--headless --access-url "http://127.0.0.1:$http_port/" --packed-list
  "http://127.0.0.1:$http_port/packed/access.json" --fast)

# First run: the journey, killed once the server holds the continue's answer back.
XDG_DATA_HOME="$work/data" "$client" "${args[@]}" --journey --play-mission 1001 >"$work/steps1" \
  2>"$work/client.log" &
client_pid=$!
held() { grep -q '^holding the reply ZGS_MISSION_CONTINUE_SUCC_U' "$work/devserver.log"; }
until held; do
  kill -0 "$client_pid" 2>/dev/null || break
  sleep 0.05
done
held || fail "the first run never asked for a continue"
kill -KILL "$client_pid"
wait "$client_pid" 2>/dev/null
client_pid=""
grep -q '^action lost mission continue' "$work/steps1" && fail "the first run saw the continue's answer"
[ "$(continue_items)" = "$((held_before - 1))" ] || fail "the server did not take one continue item"

# Second run: the mission resumed, its fleet revived.
XDG_DATA_HOME="$work/data" timeout 240 "$client" "${args[@]}" --play-mission 1001 --mission-seconds 150 \
  >"$work/steps2" 2>"$work/client.log"
status=$?
cat "$work/steps2"
[ "$status" = 0 ] || fail "the second run ended with status $status"
grep -qx 'mission 1007 resumed at wave 1' "$work/steps2" || fail "the mission was not resumed"
grep -qx 'mission 1007: resumed with its fleet revived' "$work/steps2" || fail "the fleet was not revived"
resumed=$(sed '/^result:/q' "$work/steps2")
grep -q '^mission 1001 started' <<<"$resumed" && fail "another mission replaced the revived one"
grep -q '^result: not cleared' <<<"$resumed" || fail "the resumed mission reached no result"
[ "$(continue_items)" = "$((held_before - 1))" ] || fail "the continue items changed again"

stop_devserver
[ "$(grep -c '^game ZGS_MISSION_CONTINUE ' "$work/requests")" = 1 ] || fail "the continue was asked again"
[ "$(grep -c '^game ZGS_WAVE_RESTART ' "$work/requests")" = 1 ] || fail "no single restart request"
echo "the killed continue resumed revived"
