#!/usr/bin/env bash
# Starts the development server on loopback with free ports, runs the client headless against
# it until the client says the lobby was entered (or 60 s pass), then stops both.
#   run_to_lobby.sh DEVSERVER CLIENT FIXTURES_DIR [extra client options...]
# Exit 0 once the lobby was reached. The client's data folder is a fresh temporary one unless
# WEX_KEEP_DATA names one.
set -uo pipefail
devserver=$1 client=$2 fixtures=$3
shift 3

work=$(mktemp -d)
data=${WEX_KEEP_DATA:-$work/data}
mkdir -p "$data"
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

"$devserver" --http-port 0 --tcp-port 0 --fixtures "$fixtures" >"$work/ports" 2>"$work/devserver.log" &
server_pid=$!
http_port=""
for _ in $(seq 1 100); do
  http_port=$(awk '$1 == "HTTP" {print $2}' "$work/ports" 2>/dev/null)
  [ -n "$http_port" ] && grep -q '^TCP ' "$work/ports" && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$http_port" ]; then
  echo "development server did not start:" >&2
  cat "$work/devserver.log" >&2
  exit 1
fi
echo "development server: $(tr '\n' ' ' <"$work/ports")"

# The client's own log goes to stderr; its steps, one per line, to stdout.
XDG_DATA_HOME="$data" timeout 60 "$client" --headless --access-url "http://127.0.0.1:$http_port/" \
  --exit-at-lobby "$@" 2>"$work/client.log" | tee "$work/steps"
if grep -qx 'lobby entered' "$work/steps"; then
  exit 0
fi
echo "the client did not reach the lobby; its last log lines:" >&2
tail -n 20 "$work/client.log" >&2
exit 1
