#!/usr/bin/env bash
# Usage: xvfb-run showcase.sh PROGRAM
# In a real window the showcase gives the same picture twice for one seed and another for another seed, and it scrolls
# by the wheel and answers a click.
set -euo pipefail
layout=$(dirname "$0")/showcase.xml
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$1" "$layout" "$scratch/first.png" 7
"$1" "$layout" "$scratch/second.png" 7
"$1" "$layout" "$scratch/other.png" 8
cmp "$scratch/first.png" "$scratch/second.png"
! cmp -s "$scratch/first.png" "$scratch/other.png"

timeout 120 "$1" "$layout" >"$scratch/clicked" &
window=$(timeout 60 xdotool search --sync --onlyvisible --name Showcase)
xdotool mousemove --window "$window" 1120 200 sleep 3 click --repeat 3 5 sleep 1 click 1
wait $!
echo "Clicked $(<"$scratch/clicked")"
[[ $(<"$scratch/clicked") == row3 ]]
