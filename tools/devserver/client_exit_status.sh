#!/usr/bin/env bash
# One case of the headless client's end against the development server: the exit status and
# the line it ends with (README, "What the client does today").
#   client_exit_status.sh DEVSERVER CLIENT FIXTURES_DIR CASE
set -uo pipefail
devserver=$1 client=$2 fixtures=$3 case=$4

# case | devserver options | exit status | a line the client prints (the last one, unless "+")
table=(
  "lobby||0|lobby entered"
  "new_user|--login-result 1|0|+login refused: no account for this id, going on as a new user"
  "device_check_stopped|--check-message Unsupported device|3|device check stopped: Unsupported device"
  "maintenance|--maintenance Back soon|4|maintenance: Back soon"
  "update_required|--login-result 2|5|update required: the game server refused this version"
  "newer_version|--app-version 101|5|update required: the access list names a newer version"
  "tables_failed|BROKEN_TABLES|7|tables failed: the data tables could not be loaded"
  "no_game_server|--drop access|8|no game server: the access server sent no server list"
  "login_refused|--login-result 3|9|login refused: the account is suspended"
  "login_undecodable|--login-undecodable|10|login reply undecodable"
  "connection_lost|--drop game|11|connection lost: the game server closed the connection"
)
row=""
for r in "${table[@]}"; do
  [ "${r%%|*}" = "$case" ] && row=$r
done
[ -n "$row" ] || { echo "no case '$case'" >&2; exit 2; }
IFS='|' read -r _ options want_status want_line <<<"$row"

work=$(mktemp -d)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

args=()
if [ "$options" = BROKEN_TABLES ]; then
  # The good bundles, with system tables that do not decipher.
  mkdir "$work/fixtures"
  cp "$fixtures"/{systemjsons,mai,wave,scripts,items} "$work/fixtures/"
  cp "$fixtures/broken/bad_base64/systemjsons" "$work/fixtures/systemjsons"
  fixtures=$work/fixtures
elif [ -n "$options" ]; then
  # The first word is the option, the rest its value (which may hold spaces).
  read -r opt value <<<"$options"
  args=("$opt")
  [ -n "$value" ] && args+=("$value")
fi

"$devserver" --fixtures "$fixtures" "${args[@]}" >"$work/ports" 2>"$work/devserver.log" &
server_pid=$!
for _ in $(seq 1 100); do
  grep -q '^CHAT ' "$work/ports" && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
http_port=$(awk '$1 == "HTTP" {print $2}' "$work/ports")
if ! grep -q '^CHAT ' "$work/ports" || [ -z "$http_port" ]; then
  echo "development server did not start:" >&2
  cat "$work/devserver.log" >&2
  exit 1
fi

mkdir "$work/data"
XDG_DATA_HOME="$work/data" timeout 60 "$client" --headless --access-url "http://127.0.0.1:$http_port/" \
  --packed-list "http://127.0.0.1:$http_port/packed/access.json" --exit-at-lobby \
  >"$work/steps" 2>"$work/client.log"
status=$?
cat "$work/steps"
ok=1
if [ "$status" != "$want_status" ]; then
  echo "exit status $status, wanted $want_status" >&2
  ok=0
fi
if [ "${want_line:0:1}" = "+" ]; then
  grep -qxF -- "${want_line:1}" "$work/steps" || { echo "no line '${want_line:1}'" >&2; ok=0; }
  grep -qx 'login ok' "$work/steps" && { echo "'login ok' printed" >&2; ok=0; }
else
  [ "$(tail -n 1 "$work/steps")" = "$want_line" ] || { echo "last line is not '$want_line'" >&2; ok=0; }
fi
if [ "$ok" != 1 ]; then
  tail -n 20 "$work/client.log" >&2
  exit 1
fi
