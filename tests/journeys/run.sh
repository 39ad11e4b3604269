#!/usr/bin/env bash
# run.sh PLAYTEST JOURNEY OUTPUT_FOLDER: plays a journey from an empty data folder.
# Each line "#! OPTIONS" launches the game anew with those options, on the same data folder.
set -euo pipefail
playtest=$1 journey=$2 output=$3
here=$(dirname "$journey")

rm -rf "$output"
mkdir -p "$output"
cd "$output"
ln -s "$here/steps" "$here/profiles" .

mapfile -t launches < <(sed -n 's/^#!//p' "$journey")
[ ${#launches[@]} -gt 0 ] || { echo "$journey has no \"#!\" line" >&2; exit 1; }
for i in "${!launches[@]}"; do
    # The other launches' lines are blanked, so that line numbers in messages stay right.
    awk -v wanted=$((i + 1)) '/^#!/ { launch++ } { print launch == wanted ? $0 : "" }' "$journey" >"$(basename "$journey")"
    read -ra options <<<"${launches[$i]}"
    "$playtest" --quiet --data-dir data "${options[@]}" "$(basename "$journey")"
done
