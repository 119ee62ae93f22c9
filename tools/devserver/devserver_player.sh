#!/usr/bin/env bash
# GET /dev/player answers with the development player in the fixture files' form: the account's
# keys and its items with their counts as player.json holds them.
#   devserver_player.sh DEVSERVER FIXTURES_DIR PLAYER_DIR
set -uo pipefail
. "$(dirname "$0")/start_devserver.sh"
devserver=$1 fixtures=$2 player=$3

devserver_work

start_devserver "$devserver" "$work/ports" "$work/log" --fixtures "$fixtures"
[ -n "$http_port" ] || devserver_fail "the server did not start" "$work/log"
python3 - "$http_port" "$player/player.json" <<'PY'
import json, sys, urllib.request
port, fixture = sys.argv[1], sys.argv[2]
with urllib.request.urlopen(f"http://127.0.0.1:{port}/dev/player", timeout=10) as r:
    if r.status != 200 or not r.headers.get("Content-Type", "").startswith("application/json"):
        sys.exit(f"/dev/player: status {r.status}, type {r.headers.get('Content-Type')}")
    state = json.load(r)
want = json.load(open(fixture))
missing = [f for f in ("player", "mails", "quests", "arena", "homeworld", "stores", "community", "catalogue")
           if f not in state]
if missing:
    sys.exit(f"/dev/player lacks {missing}")
got = state["player"]
if got.get("NICKNAME") != want["NICKNAME"] or got.get("GOLD") != want["GOLD"]:
    sys.exit(f"/dev/player: {got.get('NICKNAME')} with {got.get('GOLD')} gold, wanted {want['NICKNAME']}, {want['GOLD']}")
counts = {i["ITEMINDEX"]: i["COUNT"] for i in got.get("ITEMS", [])}
for item in want["ITEMS"]:
    if counts.get(item["ITEMINDEX"]) != item["COUNT"]:
        sys.exit(f"/dev/player: item {item['ITEMINDEX']} counts {counts.get(item['ITEMINDEX'])}, wanted {item['COUNT']}")
PY
