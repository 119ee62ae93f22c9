#!/usr/bin/env bash
# The development server refuses what it cannot serve as asked: values that are no numbers or out of
# their range, faults it does not know, and an HTTP port another server already holds (it would split a client's requests
# with it). A seed the client takes (up to 4294967295) it takes too.
#   devserver_refuses.sh DEVSERVER FIXTURES_DIR
set -uo pipefail
. "$(dirname "$0")/start_devserver.sh"
devserver=$1 fixtures=$2

devserver_work

fail=0
# Each case must end at once with status 2, before listening on anything.
for args in "--login-result abc" "--login-result -1" "--login-result ''" "--app-version abc" \
  "--app-version 1.0.0" "--http-port 70000" "--game-port +5" "--seed 4294967296" "--seed -1" "--seed 1e3" \
  "--damage-reply ZGS_COMPLETE_WAVE_SUCC_U" "--damage-reply ZGS_COMPLETE_WAVE_SUCC_U:bent" \
  "--damage-reply NO_SUCH_REPLY:short" "--gone-after NO_SUCH_REPLY" \
  "--restart-after NO_SUCH_REPLY" "--restart-after" "--fault no-such-fault" "--fault quest-gives-nothing,," \
  "--fault ''" "--fault"; do
  eval "set -- $args"
  timeout 10 "$devserver" --fixtures "$fixtures" "$@" >"$work/out" 2>"$work/err"
  status=$?
  if [ "$status" != 2 ] || grep -q '^HTTP ' "$work/out"; then
    echo "devserver $args: status $status, wanted 2 and no port" >&2
    fail=1
  fi
done

start_devserver "$devserver" "$work/ports" "$work/first.log" --fixtures "$fixtures" --seed 4294967295
port=$http_port
[ -n "$port" ] || devserver_fail "the first server did not start" "$work/first.log"
timeout 10 "$devserver" --fixtures "$fixtures" --http-port "$port" >"$work/second" 2>"$work/second.log"
status=$?
if [ "$status" != 1 ] || grep -q '^HTTP ' "$work/second"; then
  echo "a second server on HTTP port $port: status $status, wanted 1" >&2
  cat "$work/second.log" >&2
  fail=1
fi
exit "$fail"
