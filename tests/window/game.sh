#!/usr/bin/env bash
# Usage: xvfb-run game.sh PROGRAM
# On an empty data folder and with no other process, real clicks take the game through its consents to the lobby.
set -euo pipefail
scratch=$(mktemp -d)
"$1" --data-dir "$scratch/data" --size 1280x720 2>"$scratch/log" &
game=$!
trap 'kill $game 2>/dev/null; wait $game || true; cat "$scratch/log"; rm -rf "$scratch"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name "Pomble League")
click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 click 1 sleep 0.4; }

# The age check's yes, the two boxes of the terms, and their confirmation, which is also a tap on the title. A slow
# machine may show a dialog in the middle of a round, and so tick one box only: every third round evens that out.
for ((round = 0; SECONDS < 120; ++round)); do
  click 776 462
  ((round % 3 == 2)) || click 560 308
  click 560 398
  click 640 516
  if grep -q "Loaded the scene Lobby" "$scratch/log"; then
    sleep 1
    kill -0 $game
    ! grep -qE "^[0-9:.]+ error:" "$scratch/log"
    exit
  fi
done
exit 1
