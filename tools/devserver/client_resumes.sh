#!/usr/bin/env bash
# A mission resumed after the client was killed in it: one development server keeps the player's
# open mission across two client runs on one data folder. The first run plays the fixture mission
# and is killed (SIGKILL) once its second wave has begun; the second run logs in, is told the
# mission is still open, answers the lobby's resume question yes and clears the mission from the
# second wave on, without starting it anew. With WALK (tour or journey) the second run is that walk
# through the client instead: it answers the question by a tap, plays the mission out, then walks
# through the client without a failure.
#   client_resumes.sh DEVSERVER CLIENT FIXTURES_DIR [WALK]
set -uo pipefail
. "$(dirname "$0")/start_devserver.sh"
devserver=$1 client=$2 fixtures=$3 walk=${4:-}

devserver_work
fail() { devserver_fail "$1" -t "$work/steps1" "$work/steps2" -u -n 20 "$work/client.log"; }

start_devserver "$devserver" "$work/ports" "$work/devserver.log" --fixtures "$fixtures" --request-log "$work/requests"
[ -n "$http_port" ] || fail "development server did not start"
mkdir "$work/data"
args=(--headless --access-url "http://127.0.0.1:$http_port/" --packed-list
  "http://127.0.0.1:$http_port/packed/access.json" --play-mission 1001 --mission-seconds 150)

# First run, paced as a player's: killed in the second wave, once the resume record of it is on
# disk (the preferences file names wave 2 of the mission).
XDG_DATA_HOME="$work/data" "$client" "${args[@]}" >"$work/steps1" 2>"$work/client.log" &
client_pid=$!
prefs=$work/data/wexclient/prefs.dat
in_wave_two() { grep -q '^wave 2/' "$work/steps1" && grep -aqP '^i\t\d+\.GAMING\.WAVE\t2\t' "$prefs" 2>/dev/null; }
for _ in $(seq 1 1200); do
  in_wave_two && break
  kill -0 "$client_pid" 2>/dev/null || break
  sleep 0.05
done
in_wave_two || fail "the first run never reached the second wave"
grep -q '^result:' "$work/steps1" && fail "the first run ended its mission before it was killed"
kill -KILL "$client_pid"
wait "$client_pid" 2>/dev/null
client_pid=""

# Second run, fast: resumed where the first stopped.
second=()
[ -n "$walk" ] && second=("--$walk")
XDG_DATA_HOME="$work/data" timeout 240 "$client" "${args[@]}" "${second[@]}" --fast >"$work/steps2" 2>"$work/client.log"
status=$?
cat "$work/steps2"
[ "$status" = 0 ] || fail "the second run ended with status $status"
grep -qx 'mission 1001 resumed at wave 2' "$work/steps2" || fail "the mission was not resumed at wave 2"
# What came before the first result: the resumed mission alone.
resumed=$(sed '/^result:/q' "$work/steps2")
grep -q '^mission 1001 started' <<<"$resumed" && fail "the mission was started anew"
grep -q '^wave 1/' <<<"$resumed" && fail "the first wave was played again"
grep -q '^wave 2/' <<<"$resumed" || fail "no second wave after the resume"
grep -q '^result: cleared' <<<"$resumed" || fail "the resumed mission was not cleared"
starts=1
if [ -n "$walk" ]; then
  grep -Eq "^$walk: .* 0 failures$" "$work/steps2" || fail "the $walk after the resume did not end without failures"
  starts=2  # the walk plays the mission again at its end
  # and the journey once more for the clear's advert reward and once for the lost mission's continue
  [ "$walk" = journey ] && starts=4
fi

stop_devserver
[ "$(grep -c '^game ZGS_MISSION_START ' "$work/requests")" = "$starts" ] || fail "the mission was started more than once"
[ "$(grep -c '^game ZGS_WAVE_RESTART ' "$work/requests")" = 1 ] || fail "no single restart request"
echo "resumed and cleared"
