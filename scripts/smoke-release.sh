#!/usr/bin/env bash
# Plays the built game headless as a new player would: the welcome gate, the tutorial's steps
# into a round on the first stage, the round to its summary and back to the lobby. Then starts
# the game again on the same data folder and checks that it finds the same wallet.
# Usage: scripts/smoke-release.sh [path/to/bingo]   (default: build/run/src/bingo)
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/run/src/bingo}
[ -x "$game" ] || { echo "smoke: no game at $game" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

fail() {
    echo "smoke: $*" >&2
    echo "smoke: the game's last log lines:" >&2
    tail -n 20 "$data/stderr.txt" >&2 || true
    exit 1
}

coproc GAME { exec "$game" --headless --data-dir "$data/player" --script - 2>"$data/stderr.txt"; }
state=""
send() { echo "$1" >&"${GAME[1]}"; }
dump() {
    send dump
    IFS= read -r -t 60 state <&"${GAME[0]}" || fail "the game gave no dump"
}
# The value of a text member of the last dump ("" when absent).
# (grep finding nothing is an answer here, not a failure.)
text_of() { { grep -o "\"$1\":\"[^\"]*\"" <<<"$state" || true; } | head -n 1 | sed "s/^\"$1\":\"//; s/\"\$//"; }
panels() { { grep -o '"panels":\[[^]]*\]' <<<"$state" || true; } | head -n 1; }
wallet() { { grep -o '"wallet":{[^}]*}' <<<"$state" || true; } | head -n 1; }
# The first tappable path that ends with the tail ("" when none does).
tappable() {
    { grep -o '"tappable":\[[^]]*\]' <<<"$state" | grep -o "\"[^\"]*$1\"" || true; } |
        head -n 1 | tr -d '"'
}

# A new player reaches the lobby through the welcome gate.
for _ in $(seq 40); do
    dump
    accept=$(tappable Content/Accept)
    [ -n "$accept" ] && break
    send "wait 0.5"
done
[ -n "$accept" ] || fail "the welcome gate never offered Accept"
send "wait 1.5"
send "tap $accept"

# The tutorial leads from the lobby into a round; every highlighted element is tapped, the
# powerups' help is closed, and the round plays out on its own to its summary.
seen_round=no seen_summary=no
for _ in $(seq 600); do
    dump
    if grep -q '"round":{' <<<"$state"; then seen_round=yes; fi
    if [ "$seen_summary" = yes ] && [ "$(panels)" = '"panels":["Lobby"]' ]; then break; fi
    highlighted=$(text_of highlighted)
    if [ -n "$highlighted" ]; then
        send "tap $highlighted"
    elif [ -n "$(tappable HelpInfo/Content/GotIt)" ]; then
        send "tap $(tappable HelpInfo/Content/GotIt)"
    elif grep -q '"showOver":true' <<<"$state"; then
        seen_summary=yes
        send "tap $(tappable Card/Buttons/Lobby)"
    fi
    send "wait 1"
done
[ "$seen_round" = yes ] || fail "the tutorial never led into a round: $(panels)"
[ "$seen_summary" = yes ] || fail "the round never reached its summary: $(panels)"
[ "$(panels)" = '"panels":["Lobby"]' ] || fail "the summary did not lead back to the lobby: $(panels)"
grep -q '"tutorial":{[^}]*"finished":true' <<<"$state" || fail "the tutorial is not finished after the round"
played=$(wallet)
exec {GAME[1]}>&-
wait "$GAME_PID" || fail "the game did not quit in order (status $?)"

# A restart finds the same wallet.
again=$(printf 'wait 3\ndump\n' | "$game" --headless --data-dir "$data/player" --script - \
    2>>"$data/stderr.txt" | grep -o '"wallet":{[^}]*}' | head -n 1)
[ "$again" = "$played" ] || fail "after a restart the wallet is $again, it was $played"
echo "smoke: a new player played a round and found the same wallet again: $played"
