#!/usr/bin/env bash
# run.sh PLAYTEST JOURNEY OUTPUT_FOLDER: plays a journey from an empty data folder.
# Each line "#! OPTIONS" launches the game anew with those options, on the same data folder.
# In the options, SERVER stands for the address of a crystal-server process that runs until the journey ends.
set -euo pipefail
playtest=$1 journey=$2 output=$3
here=$(dirname "$journey")

rm -rf "$output"
mkdir -p "$output"
cd "$output"
ln -s "$here/steps" "$here/profiles" .

mapfile -t launches < <(sed -n 's/^#!//p' "$journey")
[ ${#launches[@]} -gt 0 ] || { echo "$journey has no \"#!\" line" >&2; exit 1; }

server=
if [[ ${launches[*]} == *SERVER* ]]; then
    coproc "$(dirname "$playtest")/crystal-server" --port 0 --data-dir server
    trap "kill $COPROC_PID" EXIT
    read -r _ _ server <&"${COPROC[0]}" # "listening on URL"
fi

for i in "${!launches[@]}"; do
    # The other launches' lines are blanked, so that line numbers in messages stay right.
    awk -v wanted=$((i + 1)) '/^#!/ { launch++ } { print launch == wanted ? $0 : "" }' "$journey" >"$(basename "$journey")"
    read -ra options <<<"${launches[$i]/SERVER/$server}"
    "$playtest" --quiet --data-dir data "${options[@]}" "$(basename "$journey")"
done
