#!/usr/bin/env bash
# soak.sh [FRAMES [SEED]]: the long form of the monkey's journeys, on the sanitize build (see test.sh --sanitize).
# It plays FRAMES (30000) in each of 36 mixes of edition, device and profile, and then lists where the monkey has been.
# PLAYTEST names another playtest program, and JOBS says how many play at once.
set -euo pipefail
cd "$(dirname "$0")/.."
export frames=${1:-30000} playtest=${PLAYTEST:-build-sanitize/bin/playtest}
seed=${2:-1}

mixes() {
    for edition in 0 1 2 4; do
        for device in "" --low-end --skip-frame; do
            for profile in "" third-level advanced; do
                echo --seed $((seed++)) --edition $edition $device \
                    ${profile:+--profile tests/journeys/profiles/$profile.profile}
            done
        done
    done
}

play() {
    printf 'monkey %d\nvisits\n' "$frames" | "$playtest" --quiet "$@" - && return
    echo "FAILED: echo monkey $frames | $playtest $* -" >&2
    return 1
}
export -f play

mixes | xargs -L 1 -P "${JOBS:-$(nproc)}" bash -c 'play "$@"' play |
    awk '{ visits[$1] += $2 } END { for (place in visits) print place, visits[place] }' | sort -V
echo "$((frames * $(mixes | wc -l))) frames, and nothing fell out."
