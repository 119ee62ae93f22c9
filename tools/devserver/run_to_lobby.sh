#!/usr/bin/env bash
# Starts the development server on loopback with free ports (device-check, access, game and chat
# servers each on their own), runs the client headless against it until the client says the lobby
# was entered (or 60 s pass, WEX_RUN_TIMEOUT seconds when set), then stops both.
#   run_to_lobby.sh DEVSERVER CLIENT FIXTURES_DIR [extra client options...]
# Exit 0 once the lobby was reached and each of the device-check, access and game servers was
# asked at its own port. The client's data folder is a fresh temporary one unless WEX_KEEP_DATA
# names one; WEX_DEVSERVER_OPTIONS adds options to the development server's (e.g. "--seed 7").
# Only the client's steps go to stdout, so that two runs that replay alike print the same.
set -uo pipefail
. "$(dirname "$0")/start_devserver.sh"
devserver=$1 client=$2 fixtures=$3
shift 3

devserver_work
data=${WEX_KEEP_DATA:-$work/data}
mkdir -p "$data"
cleanup() {
  stop_devserver
  # WEX_KEEP_LOGS names a folder that keeps the client's and the server's logs of the run.
  if [ -n "${WEX_KEEP_LOGS:-}" ]; then
    mkdir -p "$WEX_KEEP_LOGS" && cp "$work"/*.log "$WEX_KEEP_LOGS"/ 2>/dev/null
  fi
  devserver_cleanup
}
trap cleanup EXIT

read -r -a devserver_options <<<"${WEX_DEVSERVER_OPTIONS:-}"
start_devserver "$devserver" "$work/ports" "$work/devserver.log" --fixtures "$fixtures" "${devserver_options[@]}"
[ -n "$http_port" ] || devserver_fail "development server did not start:" "$work/devserver.log"
echo "development server: $(tr '\n' ' ' <"$work/ports")" >&2

# The client's own log goes to stderr; its steps, one per line, to stdout.
XDG_DATA_HOME="$data" timeout "${WEX_RUN_TIMEOUT:-60}" "$client" --headless --access-url "http://127.0.0.1:$http_port/" \
  --packed-list "http://127.0.0.1:$http_port/packed/access.json" \
  --exit-at-lobby "$@" 2>"$work/client.log" | tee "$work/steps"
client_status=${PIPESTATUS[0]}
if ! grep -qx 'lobby entered' "$work/steps"; then
  echo "the client did not reach the lobby (exit status $client_status); its last log lines:" >&2
  tail -n 20 "$work/client.log" >&2
  exit 1
fi
if [ "$client_status" -ne 0 ]; then
  echo "the client ended with exit status $client_status; its last log lines:" >&2
  tail -n 30 "$work/client.log" >&2
fi

# Each server was asked on its own port: the client read every address from where it belongs.
stop_devserver
served=$(grep '^served ' "$work/ports")
echo "development server $served" >&2
for server in check access game; do
  if ! grep -Eq "(^| )$server=[1-9]" <<<"$served"; then
    echo "the $server server was never asked" >&2
    exit 1
  fi
done
exit "$client_status"
