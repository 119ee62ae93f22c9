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

# devserver_work: a fresh work folder in work and no client running yet (client_pid, for the script
# to set to a client it starts in the background), cleaned up by devserver_cleanup when the script
# ends. A script with more to clean up traps its own cleanup instead, which calls devserver_cleanup.
devserver_work() {
  work=$(mktemp -d)
  client_pid=""
  trap devserver_cleanup EXIT
}

# Kills the client in client_pid if one is set, stops the server and removes the work folder.
devserver_cleanup() {
  [ -n "$client_pid" ] && kill -KILL "$client_pid" 2>/dev/null
  stop_devserver
  rm -rf "$work"
}

# devserver_fail MESSAGE [FILE | -n LINES | -t | -u]...: ends the script with status 1 after writing
# MESSAGE, then each FILE that is there, to stderr: all of it, or its last LINES lines after -n LINES
# (-n 0: all of it again), each under a line "--- NAME" (its file name) after -t, without after -u.
# An option holds for the FILEs after it.
devserver_fail() {
  echo "$1" >&2
  shift
  local lines=0 titled=""
  while [ $# -gt 0 ]; do
    case $1 in
      -n)
        lines=$2
        shift
        ;;
      -t) titled=1 ;;
      -u) titled="" ;;
      *)
        if [ -f "$1" ]; then
          [ -n "$titled" ] && echo "--- $(basename "$1")" >&2
          if [ "$lines" -gt 0 ]; then tail -n "$lines" "$1" >&2; else cat "$1" >&2; fi
        fi
        ;;
    esac
    shift
  done
  exit 1
}
