# Sourced by the development server's scripts.
server_pid=""

# Stops the development server start_devserver started, if it runs; safe to call again.
stop_devserver() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
    server_pid=""
  fi
}

# start_devserver DEVSERVER PORTS_FILE LOG_FILE [options...]: starts the development server in the
# background (its pid in server_pid), its port lines in PORTS_FILE and its log in LOG_FILE, and waits
# until it says every server listens (its last line, CHAT) or it has ended. http_port is then its HTTP
# port, or empty when it did not start. No time limit of its own: a loaded machine starts it late,
# never not at all; the caller's own limit ends a server that hangs.
start_devserver() {
  local program=$1 ports=$2 log=$3
  shift 3
  "$program" "$@" >"$ports" 2>"$log" &
  server_pid=$!
  until grep -q '^CHAT ' "$ports"; do
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.05
  done
  http_port=""
  if grep -q '^CHAT ' "$ports"; then http_port=$(awk '$1 == "HTTP" {print $2}' "$ports"); fi
}
