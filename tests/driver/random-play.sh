#!/bin/bash
# Long random play: many seeds of the driver's monkey, each from its own starting place, a few at a time. Each run
# must find its way back to the map with no error logged. Appends a line a run to LOG: the seed, the start, the game
# seconds played, and the outcome; a failed run's whole output is kept beside LOG as LOG.SEED.
# Usage: random-play.sh DRIVER LOG SECONDS FIRST_SEED RUNS [AT_ONCE]
# Under the sanitizers, set LD_PRELOAD and ASAN_OPTIONS as the sanitize test preset does.
set -u
driver=$1 log=$2 seconds=$3 first=$4 runs=$5 atOnce=${6:-4}
here=$(cd "$(dirname "$0")" && pwd)
script=$here/map/no-dead-ends.drive

# Every kind of scene: the first start, the title and map with little or everything open, the menu variants, each
# story, the authoring scenes, and levels of every chapter and the secret ones.
starts=("" "--scene LevelSelectionCircle --won 9" "--scene LevelSelectionCircle --won 45"
    "--scene LevelSelectionCircle --won 19 --pref LEVELSELECTION=0" "--scene CircleMenu --won 9"
    "--scene WalkingMenu --won 9" "--scene DrawingTitle" "--scene SwipeMenu --won 29" "--scene MapPainter"
    "--scene LevelCreatorScene")
for story in 1 2 3 4 5 6 7 8 9; do
    [ -e "$here/../../resources/Scenes/Stories/Story$story.json" ] && starts+=("--scene Story$story")
done
for chapter in 1 2 3 4; do
    for level in 1 2 3 4 5 6 7 8 9 10; do starts+=("--level $chapter-$level --won $(((chapter - 1) * 10 + level - 1))"); done
done
for secret in 1 2 3 4 5; do starts+=("--level 0-$secret --won 40"); done

one() {
    local seed=$1 start=${starts[$(($1 % ${#starts[@]}))]} phone=""
    # Every other pass over the starts is played as on a phone.
    [ $(($1 / ${#starts[@]} % 2)) = 1 ] && phone=--phone
    local out
    out=$(mktemp)
    # shellcheck disable=SC2086 # the start is several options
    "$driver" $start $phone --seed "$seed" --monkey "$seconds" "$script" >"$out" 2>&1
    local rc=$? played
    played=$(sed -n 's/^Played \([0-9]*\) s in all.*/\1/p' "$out")
    if [ $rc = 0 ]; then
        echo "seed $seed | $start $phone | ${played:-?} s | ok" >>"$log"
    else
        cp "$out" "$log.$seed"
        echo "seed $seed | $start $phone | ${played:-?} s | FAILED: $(grep -m1 -E 'FAILED|ERROR|Sanitizer|runtime error' "$out")" >>"$log"
    fi
    rm -f "$out"
}

for ((seed = first; seed < first + runs; ++seed)); do
    while [ "$(jobs -rp | wc -l)" -ge "$atOnce" ]; do wait -n; done
    one "$seed" &
done
wait
