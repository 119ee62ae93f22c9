#!/usr/bin/env bash
# A run replays: the fixture mission twice with one seed, headless and fast (the client's --seed S
# --fast, the development server's --seed S), each with a fresh data folder. Both runs print the
# same lines (the waves, the result), end with the same "state digest: HEX" and leave the same
# requests in the development server's request log.
#   client_replays.sh DEVSERVER CLIENT FIXTURES_DIR SEED
set -uo pipefail
devserver=$1 client=$2 fixtures=$3 seed=$4
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# On a failure both runs' own logs say what each did: the cause is read from them, not guessed.
fail() {
  echo "$1" >&2
  for run in 1 2; do
    for log in "$work/logs$run"/client.log "$work/logs$run"/devserver.log; do
      [ -s "$log" ] || continue
      echo "--- run $run: last lines of $(basename "$log")" >&2
      grep -vE 'Analytics event|^[0-9:. ]*\[info\] [A-Za-z_]+$' "$log" | tail -n 25 >&2
    done
  done
  exit 1
}

for run in 1 2; do
  WEX_KEEP_LOGS="$work/logs$run" WEX_DEVSERVER_OPTIONS="--seed $seed --request-log $work/requests$run" WEX_RUN_TIMEOUT=120 \
    "$here/run_to_lobby.sh" "$devserver" "$client" "$fixtures" --play-mission 1001 --mission-seconds 150 \
    --seed "$seed" --fast >"$work/steps$run" 2>"$work/log$run"
  status=$?
  if [ "$status" != 0 ]; then
    cat "$work/steps$run"
    tail -n 20 "$work/log$run" >&2
    fail "run $run ended with status $status"
  fi
done
cat "$work/steps1"
[[ "$(tail -n 1 "$work/steps1")" =~ ^state\ digest:\ [0-9a-f]{16}$ ]] || fail "the last line is no state digest"
grep -q '^result: cleared' "$work/steps1" || fail "the mission was not cleared"
diff "$work/steps1" "$work/steps2" >&2 || fail "the two runs printed different lines"
[ -s "$work/requests1" ] || fail "the development server wrote no request log"
if ! cmp -s "$work/requests1" "$work/requests2"; then
  diff "$work/requests1" "$work/requests2" | head -n 20 >&2
  fail "the development server was asked differently"
fi
echo "both runs alike: $(wc -l <"$work/requests1") requests"
