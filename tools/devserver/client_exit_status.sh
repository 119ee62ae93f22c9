#!/usr/bin/env bash
# One case of the headless client's end against the development server: the exit status and
# the line it ends with (README, "What the client does today").
#   client_exit_status.sh DEVSERVER CLIENT FIXTURES_DIR CASE
set -uo pipefail
. "$(dirname "$0")/start_devserver.sh"
devserver=$1 client=$2 fixtures=$3 case=$4

# case | set-up | devserver options | client options | exit status | a line the client prints:
# the last one; "+" any one; "^" the start of the last one.
# Set-ups: BROKEN_TABLES and JUNK_WAVE serve a damaged bundle; NO_ACCESS points the client where
# nothing is served; FOLDER_IS_FILE gives it a data folder below a regular file (the tests run as
# root, which no permission bit stops: a path through a file fails for every user);
# CACHED_<damage> runs the client once to fill the bundle cache, damages the cached copy (or the
# data folder: CACHED_READ_ONLY takes its write bits, and for root, whom they do not stop, marks it
# immutable), then runs it again; CUT_ONCE puts a relay (cut_relay.py) between the client and the
# storage that breaks off the first download of a bundle; LOST_ANSWER damages a reply of the
# mission (the devserver's --damage-reply), which the client must name and ask again for, and the
# server pay once (LOST_REFUSED: a server that refuses the completion asked again; LOST_THRICE: the
# same reply lost three times, so that the mission waits out two reconnect countdowns, which are
# not the battle's time and leave its --mission-seconds whole). CACHED_PREFS_*
# take the preferences from a cached run: a prefs.dat that cannot be replaced (marked immutable),
# or one deleted beside its backup; CACHED_LEFTOVERS leaves what runs killed in a download or a
# write left, and one of a client still running. A fast run's closing digest line is not the line
# a case looks at.
table=(
  "lobby||||0|lobby entered"
  "new_user||--login-result 1||0|+login refused: no account for this id, going on as a new user"
  "bad_frames_range|||--frames 99999999999999999999999|2|"
  "bad_frames_empty|||--frames ''|2|"
  "bad_frames_space|||--frames ' 5'|2|"
  "bad_play_mission_sign|||--play-mission +7|2|"
  "bad_mission_seconds|||--play-mission 1001 --mission-seconds 0|2|"
  "fast_window_of_a_person|||--window|2|"
  "bad_pictures_part|||--pictures-part 3/2|2|"
  "pictures_part_alone|||--pictures-part 1/2|2|"
  "device_check_stopped||--check-message Unsupported device||3|device check stopped: Unsupported device"
  "maintenance||--maintenance Back soon||4|maintenance: Back soon"
  "update_required||--login-result 2||5|update required: the game server refused this version"
  "newer_version||--app-version 101||5|update required: the access list names a newer version"
  "access_list_failed|NO_ACCESS|||6|access list failed: no list could be read"
  "tables_failed|BROKEN_TABLES|||7|tables failed: the data tables could not be loaded"
  "no_game_server||--drop access||8|no game server: the access server sent no server list"
  "login_refused||--login-result 3||9|login refused: the account is suspended"
  "login_undecodable||--login-undecodable||10|login reply undecodable"
  "connection_lost||--drop game||11|connection lost: the game server closed the connection"
  "server_gone|SERVER_GONE|--gone-after ZGS_MISSION_START_SUCC_U|--play-mission 1001|11|^connection lost: mission 1001 did not reach the game server in "
  "start_cut_short|LOST_ANSWER|--damage-reply ZGS_MISSION_START_SUCC_U:short|--play-mission 1001|0|^result: cleared"
  "start_cut_off|LOST_ANSWER|--damage-reply ZGS_MISSION_START_SUCC_U:cut|--play-mission 1001|0|^result: cleared"
  "completion_cut_short|LOST_ANSWER|--damage-reply ZGS_COMPLETE_WAVE_SUCC_U:short|--play-mission 1001|0|^result: cleared"
  "completion_unknown|LOST_ANSWER|--damage-reply ZGS_COMPLETE_WAVE_SUCC_U:unknown|--play-mission 1001|0|^result: cleared"
  "completion_cut_off|LOST_ANSWER|--damage-reply ZGS_COMPLETE_WAVE_SUCC_U:cut|--play-mission 1001|0|^result: cleared"
  "completion_dropped|LOST_ANSWER|--damage-reply ZGS_COMPLETE_WAVE_SUCC_U:drop|--play-mission 1001|0|^result: cleared"
  "completion_refused_again|LOST_REFUSED|--damage-reply ZGS_COMPLETE_WAVE_SUCC_U:short|--play-mission 1001|0|^result: cleared"
  "start_lost_thrice|LOST_THRICE|--damage-reply ZGS_MISSION_START_SUCC_U:short|--play-mission 1001 --mission-seconds 20 --seed 7|0|^result: cleared"
  "prefs_not_saved|CACHED_PREFS_FIXED||--play-mission 1001|14|^result: cleared"
  "prefs_missing|CACHED_PREFS_MISSING|||0|lobby entered"
  "leftovers|CACHED_LEFTOVERS|||0|lobby entered"
  "datafolder_not_writable|FOLDER_IS_FILE|||14|^data folder not writable: "
  "datafolder_cached|CACHED_ACCESS_FOLDER_IS_FILE|||0|lobby entered"
  "wave_skipped|JUNK_WAVE||--play-mission 1001|15|mission 1001 not started: wave file wave1001 cannot be read"
  "cached_wave_other_text|CACHED_WAVE_OTHER_TEXT||--play-mission 1001|15|mission 1001 not started: wave file wave1001 cannot be read"
  "cached_crc_error|CACHED_CRC_ERROR|||0|lobby entered"
  "cached_other_text|CACHED_OTHER_TEXT|||0|lobby entered"
  "cached_other_bundle|CACHED_OTHER_BUNDLE|||0|lobby entered"
  "cached_mai_folder|CACHED_MAI_FOLDER|||0|lobby entered"
  "cached_wave_folder|CACHED_WAVE_FOLDER||--play-mission 1001|0|^result: cleared"
  "datafolder_read_only|CACHED_READ_ONLY|||14|^data folder not writable: "
  "bundle_cut_once|CUT_ONCE|||0|lobby entered"
)
row=""
for r in "${table[@]}"; do
  [ "${r%%|*}" = "$case" ] && row=$r
done
[ -n "$row" ] || { echo "no case '$case'" >&2; exit 2; }
IFS='|' read -r _ setup options client_options want_status want_line <<<"$row"

devserver_work
relay_pid=""
read_only=""  # the folder made read-only, given back its write bits at the end
cleanup() {
  stop_devserver
  if [ -n "$relay_pid" ]; then
    kill "$relay_pid" 2>/dev/null
    wait "$relay_pid" 2>/dev/null
  fi
  if [ -n "$read_only" ]; then
    chattr -i "$read_only" 2>/dev/null
    chmod u+w "$read_only"
  fi
  [ -n "${fixed:-}" ] && chattr -i "$fixed" 2>/dev/null
  devserver_cleanup
}
trap cleanup EXIT

# A copy of the fixtures with one bundle replaced.
fixtures_with() {
  mkdir -p "$work/fixtures"
  cp "$fixtures"/{systemjsons,mai,wave,scripts,items} "$work/fixtures/"
  cp "$2" "$work/fixtures/$1"
  fixtures=$work/fixtures
}
case $setup in
  BROKEN_TABLES) fixtures_with systemjsons "$fixtures/broken/bad_base64/systemjsons" ;;  # tables that do not decipher
  JUNK_WAVE)
    echo "not a bundle" >"$work/junk"
    fixtures_with wave "$work/junk"
    ;;
esac

args=()
if [ -n "$options" ]; then
  # The first word is the option, the rest its value (which may hold spaces).
  read -r opt value <<<"$options"
  args=("$opt")
  [ -n "$value" ] && args+=("$value")
fi

[ "$setup" = LOST_REFUSED ] && args+=(--refuse-repeated-completions)
[ "$setup" = LOST_THRICE ] && args+=("${args[@]}" "${args[@]}")
start_devserver "$devserver" "$work/ports" "$work/devserver.log" --fixtures "$fixtures" "${args[@]}"
[ -n "$http_port" ] || devserver_fail "development server did not start:" "$work/devserver.log"

data_home=$work/data
mkdir "$data_home"
access_url="http://127.0.0.1:$http_port/"
[ "$setup" = NO_ACCESS ] && access_url="http://127.0.0.1:$http_port/nothing/"
if [ "$setup" = CUT_ONCE ]; then
  python3 "$(dirname "$0")/cut_relay.py" "$http_port" mai 1 "$work/relay_port" 2>"$work/relay.log" &
  relay_pid=$!
  while [ ! -s "$work/relay_port" ] && kill -0 "$relay_pid" 2>/dev/null; do sleep 0.1; done
  [ -s "$work/relay_port" ] || devserver_fail "the relay did not start" "$work/relay.log"
  access_url="http://127.0.0.1:$(cat "$work/relay_port")/"
fi
if [ "$setup" = FOLDER_IS_FILE ]; then
  data_home=$work/a-file
  echo "not a folder" >"$data_home"
fi
client_args=(--headless --access-url "$access_url" --packed-list "http://127.0.0.1:$http_port/packed/access.json")
if [ -n "$client_options" ]; then
  eval "client_args+=($client_options)"  # the table's own quoting ('' and ' 5')
else
  client_args+=(--exit-at-lobby)
fi
# Nobody watches: every run goes at the machine's pace, each frame once its requests are answered.
client_args+=(--fast)

run_client() {
  XDG_DATA_HOME="$data_home" timeout 90 "$client" "$@" >"$work/steps" 2>"$work/client.log"
}

# The cached copy of a bundle (one version folder per bundle set), whatever it is.
cached() { ls -d "$data_home"/wexclient/bundles/*/"$1" 2>/dev/null | grep -v '/0/' | head -n 1; }

damaged=""  # the bundle whose cached copy was damaged
if [ "${setup#CACHED_}" != "$setup" ]; then
  run_client --headless --access-url "$access_url" --packed-list "http://127.0.0.1:$http_port/packed/access.json" \
    --exit-at-lobby --fast || { echo "the first run, which fills the cache, failed" >&2; cat "$work/steps" >&2; exit 1; }
  case $setup in
    CACHED_ACCESS_FOLDER_IS_FILE)
      # The folder the access bundle is written to is a file: the rest comes from the cache.
      rm -rf "$data_home/wexclient/bundles/0"
      echo "not a folder" >"$data_home/wexclient/bundles/0"
      ;;
    CACHED_CRC_ERROR)
      # One byte of the first entry's compressed data flipped: the archive still opens.
      damaged=systemjsons
      file=$(cached systemjsons)
      name_len=$(od -An -tu2 -j26 -N2 "$file" | tr -d ' ')
      extra_len=$(od -An -tu2 -j28 -N2 "$file" | tr -d ' ')
      offset=$((30 + name_len + extra_len + 8))
      byte=$(od -An -tu1 -j"$offset" -N1 "$file" | tr -d ' ')
      printf "$(printf '\\%03o' $(((byte + 1) % 256)))" | dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
      ;;
    CACHED_OTHER_TEXT)
      damaged=systemjsons
      cp "$fixtures/broken/bad_base64/systemjsons" "$(cached systemjsons)"
      ;;
    CACHED_OTHER_BUNDLE)
      damaged=systemjsons
      cp "$fixtures/items" "$(cached systemjsons)"
      ;;
    CACHED_WAVE_OTHER_TEXT)
      damaged=wave
      cp "$fixtures/mai" "$(cached wave)"
      ;;
    CACHED_MAI_FOLDER | CACHED_WAVE_FOLDER)
      # A folder, with something in it, where the bundle belongs.
      damaged=mai
      [ "$setup" = CACHED_WAVE_FOLDER ] && damaged=wave
      file=$(cached "$damaged")
      rm "$file"
      mkdir -p "$file/inside"
      echo "not a bundle" >"$file/inside/file"
      ;;
    CACHED_READ_ONLY)
      read_only=$data_home/wexclient
      chmod a-w "$read_only"
      if [ "$(id -u)" = 0 ] && ! chattr +i "$read_only"; then
        echo "skipped: this file system cannot make a folder read-only for root" >&2
        exit 77
      fi
      cp "$read_only/prefs.dat" "$work/prefs.before"
      ;;
    CACHED_PREFS_FIXED)
      fixed=$data_home/wexclient/prefs.dat
      chattr +i "$fixed" || { echo "skipped: this file system cannot mark a file immutable" >&2; exit 77; }
      ;;
    CACHED_PREFS_MISSING)
      grep -P '^s\tUSERID\t' "$data_home/wexclient/prefs.dat" >"$work/guest.before"
      [ -s "$data_home/wexclient/prefs.dat.bak" ] || { echo "the first run left no backup" >&2; exit 1; }
      rm "$data_home/wexclient/prefs.dat"
      ;;
    CACHED_LEFTOVERS)
      # Zero-byte part files of killed downloads (named as before and by a process that is gone),
      # the store's temporaries likewise, and those of a client still running (this script).
      gone=$(($(cat /proc/sys/kernel/pid_max) + 1))
      version=$(dirname "$(cached mai)")
      stale=("$version/mai.part3" "$version/wave.part-$gone-1" "$data_home/wexclient/prefs.dat.tmp"
        "$data_home/wexclient/prefs.dat.tmp-$gone")
      live=("$version/mai.part-$$-2" "$data_home/wexclient/prefs.dat.tmp-$$")
      touch "${stale[@]}" "${live[@]}"
      ;;
  esac
fi

run_client "${client_args[@]}"
status=$?
cat "$work/steps"
ok=1
if [ "$status" != "$want_status" ]; then
  echo "exit status $status, wanted $want_status" >&2
  ok=0
fi
last=$(grep -v '^state digest: ' "$work/steps" | tail -n 1)
case ${want_line:0:1} in
  +)
    grep -qxF -- "${want_line:1}" "$work/steps" || { echo "no line '${want_line:1}'" >&2; ok=0; }
    grep -qx 'login ok' "$work/steps" && { echo "'login ok' printed" >&2; ok=0; }
    ;;
  ^) [ "${last#"${want_line:1}"}" != "$last" ] || { echo "last line does not begin '${want_line:1}'" >&2; ok=0; } ;;
  *) [ "$want_status" = 2 ] || [ "$last" = "$want_line" ] || { echo "last line is not '$want_line'" >&2; ok=0; } ;;
esac
if [ "$setup" = SERVER_GONE ]; then
  # Each attempt to reach the server again has its line.
  grep -q '^mission 1001: reconnect attempt 1$' "$work/steps" || { echo "no reconnect attempt printed" >&2; ok=0; }
fi
if [ "$setup" = LOST_ANSWER ] || [ "$setup" = LOST_REFUSED ]; then
  # The lost answer is named, once, and asked for again; the server paid once, as the client says.
  python3 - "$http_port" "$(dirname "$0")/../../fixtures/player/player.json" "$last" <<'PY' || ok=0
import json, re, sys, urllib.request
port, fixture, line = sys.argv[1], sys.argv[2], sys.argv[3]
won, total = map(int, re.match(r"result: \w+( \w+)?, gold won (\d+), .*, gold (\d+),", line).group(2, 3))
with urllib.request.urlopen(f"http://127.0.0.1:{port}/dev/player", timeout=10) as r:
    held = json.load(r)["player"]["GOLD"]
start = json.load(open(fixture))["GOLD"]
if held != start + won or total != held:
    sys.exit(f"gold {start} + {won} won, the server holds {held}, the client says {total}")
PY
  [ "$(grep -c '^wave 1/' "$work/steps")" = 1 ] || { echo "the mission was flown again" >&2; ok=0; }
  reply=${options#--damage-reply }
  reply=${reply%%:*}
  [ "$(grep -c "^mission 1001: .*; asking again\$" "$work/steps")" = 1 ] || { echo "no one line on the lost answer" >&2; ok=0; }
  case $options in
    *:cut) grep -q "^mission 1001: the connection was lost before the answer to " "$work/steps" ;;
    *:unknown) grep -q "^mission 1001: reply 0x2000FFF0 is no answer to " "$work/steps" ;;
    *:drop) grep -q "^mission 1001: the replies to ZGS_COMPLETE_WAVE hold no answer " "$work/steps" ;;
    *) grep -q "^mission 1001: reply $reply to .* cannot be read" "$work/steps" ;;
  esac || { echo "the line does not say what was lost" >&2; ok=0; }
fi
if [ "$setup" = LOST_THRICE ]; then
  # Each lost answer is told; the countdowns between the tries took none of the battle's time.
  [ "$(grep -c "^mission 1001: .*; asking again\$" "$work/steps")" = 3 ] || { echo "not three lost answers told" >&2; ok=0; }
  grep -q "giving up" "$work/steps" && { echo "the waits on the server were counted as the battle's" >&2; ok=0; }
fi
if [ "$setup" = FOLDER_IS_FILE ]; then
  [ "$last" = "data folder not writable: $data_home/wexclient (Not a directory)" ] || { echo "wrong folder or reason" >&2; ok=0; }
fi
if [ "$setup" = CACHED_READ_ONLY ]; then
  [ "${last#"data folder not writable: $data_home/wexclient ("}" != "$last" ] || { echo "the folder is not named" >&2; ok=0; }
  cmp -s "$work/prefs.before" "$data_home/wexclient/prefs.dat" || { echo "the preferences changed" >&2; ok=0; }
  grep -qx 'access list' "$work/steps" && { echo "the boot went on past its start" >&2; ok=0; }
fi
if [ "$setup" = CUT_ONCE ]; then
  [ "$(grep -c '^cut ' "$work/relay.log")" = 1 ] || { echo "the relay broke off no download" >&2; ok=0; }
  grep -q 'mai: .*asking again (2 of 3)' "$work/client.log" || { echo "no second try was told" >&2; ok=0; }
fi
if [ "$setup" = CACHED_PREFS_FIXED ]; then
  [ "$(grep -c "^preferences not saved: $data_home/wexclient/prefs.dat (" "$work/steps")" = 1 ] ||
    { echo "the failed preference write was not told once" >&2; ok=0; }
fi
if [ "$setup" = CACHED_PREFS_MISSING ]; then
  grep -qxFf "$work/guest.before" "$data_home/wexclient/prefs.dat" || { echo "the guest id changed" >&2; ok=0; }
fi
if [ "$setup" = CACHED_LEFTOVERS ]; then
  for f in "${stale[@]}"; do [ -e "$f" ] && { echo "$f left" >&2; ok=0; }; done
  for f in "${live[@]}"; do [ -e "$f" ] || { echo "a running client's $f removed" >&2; ok=0; }; done
fi
if [ "$setup" = CACHED_ACCESS_FOLDER_IS_FILE ]; then
  grep -qx 'data folder not writable' "$work/steps" || { echo "the refused write was not told" >&2; ok=0; }
fi
if [ -n "$damaged" ]; then
  # The damaged copy is gone: deleted, or replaced by the served bundle.
  copy=$(cached "$damaged")
  if [ -n "$copy" ] && ! cmp -s "$copy" "$fixtures/$damaged"; then
    echo "the damaged cached $damaged is still there" >&2
    ok=0
  fi
fi
if [ "$ok" != 1 ]; then
  tail -n 20 "$work/client.log" >&2
  exit 1
fi
