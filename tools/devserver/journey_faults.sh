#!/usr/bin/env bash
# The journey against the development server's faults put in on purpose (--fault, as DevPlayer.h's
# kFaults says each): every case runs the journey on a server making its faults and passes when the
# journey ends with status 17 and prints the failure line of each of them (a fault may cost an
# action after it too: other failure lines are let be). The penniless case runs it on the player
# with no gold and no crystal, which ends with no failure and each action it cannot pay not done,
# in the client's words.
#   journey_faults.sh DEVSERVER CLIENT FIXTURES_DIR CASE
set -uo pipefail
here=$(dirname "$0")
devserver=$1 client=$2 fixtures=$3 case=$4

# Each case: the server's options, then the start of each line the journey must print (a failure's
# after "failure: ").
expect=()
want=17
case $case in
  # A claim marked with nothing given, or given by a mail that never came.
  claims)
    options="--fault quest-gives-nothing,quests-all-give-nothing,eventquest-mails-nothing,paidmission-gives-nothing,attendance-mails-nothing,leftovers-give-nothing"
    expect=("action quest claim: the screen draws 1 of item 1001 received, the server's player gained 0"
            "action quest claim of a kind's all: the screen draws"
            "action event quest claim: the screen draws 1 of item 1001 sent, the server's 0 new mail(s)"
            "action paid mission reward: the screen draws"
            "action attendance claim: "
            "action home-world left-over rewards: the screen draws 2 of item 1001 received, the server's player gained 0") ;;
  # The lobby told the day is attended: a due check it never sends.
  attendance)
    options="--day-turned --fault login-attended-today"
    expect=("action attendance check: the lobby did not send it, though it was due") ;;
  # What the screens draw against what the server keeps otherwise than its replies say.
  drawn)
    options="--fault mails-all-take-one,decoy-placed-elsewhere,lobbyset-other-operator,invasion-other-planet,advert-pays-once,continue-takes-two,arena-result-flipped,reroll-kept-otherwise"
    expect=("action mail claim all: the server did not mark mail"
            "action decoy placement: the screen shows area 1, the server holds 2"
            "action lobby arrangement save: slot 0 draws"
            "action invasion planet taken: the screen shows own planet"
            "action mission clear advert reward: the advert gave"
            "action lost mission continue: "
            "action arena battle's end: the result draws the battle"
            "action three-on-three arena battle's end: the result draws the battle"
            "action parts re-roll: the re-rolled option draws") ;;
  # What a check once took on trust: a try, a withdrawal, the gold a war, a sweep or a price moves.
  unchecked)
    options="--fault decoy-try-uncounted,decoy-withdrawal-kept,invasion-war-gold-kept,sweep-gives-no-gold,operator-levelup-free,spaceship-levelup-free,operator-rankup-free-gold"
    expect=("action decoy battle: the map drew 3 tries before the battle, the server counts 3 after it"
            "action decoy withdrawal: the server still holds decoy"
            "action invasion war won: the gold drawn went from"
            "action sweep: the gold drawn did not rise"
            "action operator level-up: the gold drawn went from"
            "action operator batch level-up: the gold drawn went from"
            "action spaceship level-up: the gold drawn went from"
            "action operator rank-up: the gold drawn went from") ;;
  penniless)
    options="--penniless"
    want=0
    expect=("action market purchase: not done: the client says"
            "action research of a chosen ability: not done: the screen draws the price"
            "action operator level reset: not done: the client says"
            "action healing bed unlock: not done: the client says"
            "action spaceship level-up: not done: the client says"
            "action spaceship level reset: not done: the client says"
            "action spaceship rank-up: not done: the client says"
            "action spaceship purchase: not done: the client says"
            "action invasion planet upgrade: not done: the screen draws the price") ;;
  *)
    echo "no such case: $case" >&2
    exit 2 ;;
esac

steps=$(WEX_RUN_TIMEOUT="${WEX_RUN_TIMEOUT:-240}" WEX_DEVSERVER_OPTIONS="$options" \
  "$here/run_to_lobby.sh" "$devserver" "$client" "$fixtures" --journey --play-mission 1001 --fast)
status=$?
grep '^failure: ' <<<"$steps"
grep '^journey: ' <<<"$steps"
ok=1
if [ "$status" -ne "$want" ]; then
  echo "the journey ended with status $status, not $want" >&2
  ok=0
fi
for line in "${expect[@]}"; do
  [ "$want" -ne 0 ] && line="failure: $line"
  if ! grep -qF -- "$line" <<<"$steps"; then
    echo "no line starts \"$line\"" >&2
    ok=0
  fi
done
[ "$want" -eq 0 ] && grep '^action .*: not done: ' <<<"$steps"
[ "$ok" -eq 1 ]
