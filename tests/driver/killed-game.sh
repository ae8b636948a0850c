#!/bin/sh
# A setting changed in the real game outlives a kill a moment later, on the desktop's store and on the phone's.
# Usage: killed-game.sh DRIVER
set -eu
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
marker=$work/changed.png

cat >"$work/change.drive" <<EOF2
until drawing
wait 0.5
click PauseButton
wait 0.6
click MusicButton
expect pref MUSICVOL 0
wait 0.05
shot $marker
wait 100000
EOF2
printf 'expect pref MUSICVOL 0\nexpect pref SOUNDVOL 1\n' >"$work/after.drive"

for store in desktop phone; do
    data=$work/$store
    option=$([ $store = phone ] && echo --phone || true)
    rm -f "$marker"
    "$driver" --data-dir "$data" --level Yard $option "$work/change.drive" &
    game=$!
    tries=0
    until [ -s "$marker" ]; do
        tries=$((tries + 1))
        [ $tries -lt 1200 ] || { kill -9 $game; echo "$store: the setting was never changed"; exit 1; }
        sleep 0.1
    done
    kill -9 $game
    wait $game || true
    echo "$store: killed"
    "$driver" --data-dir "$data" $option "$work/after.drive"
    if ls "$data" "$data"/* | grep damaged; then exit 1; fi
done
