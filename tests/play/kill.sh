#!/usr/bin/env bash
# Usage: kill.sh POMBLE_DRIVE COUNT
# Kills the game at a random moment of random play, COUNT times over on one data folder. After each kill the store must
# hold every change that its server had committed, and so answered, and the next start must reach the lobby and show
# what the store holds.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
cat >"$scratch/start.play" <<PLAY
include $(realpath "$(dirname "$0")")/steps/consent.play
tap goStartButton/btnStart
wait-scene Lobby
expect-saved
expect-number rtCoinGroup/coin/text = coins
expect-number rtCoinGroup/gem/text = gems
PLAY

RANDOM=1
week=604800
checked=0
cut=0
for ((round = 1; round <= $2; ++round)); do
  game=("$1" --data-dir "$scratch/data" --ledger "$scratch/ledger" --profile veteran --seed "$round")
  moment=$((RANDOM % 4)).$((RANDOM % 9 + 1))
  timeout --foreground --signal KILL "$moment" "${game[@]}" --elapsed $((round * 2 * week)) monkey --frames 100000000 2>/dev/null || true
  kept=$("${game[@]}" kept) || { echo "after kill $round: $kept"; exit 1; }
  [[ $kept == *'"checked":1'* ]] && ((++checked))
  [[ $kept == *'"cut":1'* ]] && ((++cut))
  start=$("${game[@]}" --elapsed $(((round * 2 + 1) * week)) script "$scratch/start.play" 2>"$scratch/start.log") ||
    { cat "$scratch/start.log"; echo "after kill $round: $start"; exit 1; }
done
echo "$2 kills; the store was checked after $checked, of which $cut fell inside a commit"
