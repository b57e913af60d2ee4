#!/usr/bin/env bash
# Usage: kill.sh POMBLE_DRIVE COUNT
# Kills the game at a random moment of random play, COUNT times over on one data folder. Each time the next start must
# reach the lobby.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
printf 'include %s\ntap goStartButton/btnStart\nwait-scene Lobby\n' "$(realpath "$(dirname "$0")")/steps/consent.play" >"$scratch/start.play"

RANDOM=1
week=604800
for ((round = 1; round <= $2; ++round)); do
  game=("$1" --data-dir "$scratch/data" --profile veteran --seed "$round")
  moment=$((RANDOM % 4)).$((RANDOM % 9 + 1))
  timeout --foreground --signal KILL "$moment" "${game[@]}" --elapsed $((round * 2 * week)) monkey --frames 100000000 2>/dev/null || true
  "${game[@]}" --elapsed $(((round * 2 + 1) * week)) script "$scratch/start.play"
done
