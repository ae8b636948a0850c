#!/bin/bash
# The whole game, killed at random moments: a kill never costs a level whose win was already in the save file, nor the
# file itself. While the game plays, the save is copied every few hundredths of a second; the last copy before the kill
# is what was saved. Afterwards every line of the file must decipher, the game must start from it with nothing
# damaged and no error, and every level won in that copy must still be won, with its star.
# Usage: killed-playthrough.sh DRIVER KILLS [LONGEST_SECONDS [AT_ONCE [LOG]]]
# LONGEST_SECONDS (30) bounds the moment of each kill; a run that ends before it is played again.
set -u
driver=$1 kills=$2 longest=${3:-30} atOnce=${4:-1} log=${5:-/dev/stdout}
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The save's cipher, as docs/saves.md describes it: a key stretched from the password by SHA-1, AES-256-CBC, Base64.
password=$(sed -n 's/.*"savePassword": *"\([^"]*\)".*/\1/p' "$root/resources/settings.json")
hex() { od -An -v -tx1 | tr -d ' \n'; }
printf %s "$password" >"$work/base"
for _ in $(seq 99); do openssl dgst -sha1 -binary "$work/base" >"$work/next" && mv "$work/next" "$work/base"; done
key=$({ openssl dgst -sha1 -binary "$work/base"; { printf 1 && cat "$work/base"; } | openssl dgst -sha1 -binary; } |
    hex | cut -c1-64)
initVector=$(printf q7wmte2rx8nv3pyu | hex)

# Prints the deciphered file, a line for each line; fails on a line that does not decipher.
decipher() {
    local line
    while IFS= read -r line || [ -n "$line" ]; do
        line=${line%$'\r'}
        [ -n "$line" ] || continue
        printf '%s\n' "$line" | openssl enc -d -aes-256-cbc -K "$key" -iv "$initVector" -a -A 2>/dev/null || return 1
        echo
    done <"$1"
}

# The levels won in a deciphered save, each with its value: "1-1STARS 1".
won() { awk '/^INT$|^FLOAT$|^STRING$/ { section = $0; next } { if (name == "") { name = $0 } else {
    if (section == "INT" && name ~ /^[0-9]+-[0-9]+STARS$/) print name, $0; name = "" } }' "$1" | sort; }

# kill N: plays from a first start, kills at a random moment, and checks what is left. Prints one line.
kill_once() {
    local n=$1 dir=$work/$1 data=$work/$1/data
    local save=$data/standalone/save.kovra
    mkdir -p "$dir"
    local moment=$((RANDOM % (longest * 100 - 50) + 50)) # hundredths of a second
    "$driver" --data-dir "$data" "$root/tests/playthrough.drive" >"$dir/out" 2>&1 &
    local game=$! start now
    start=$(date +%s%N)
    while :; do
        [ -e "$save" ] && cp "$save" "$dir/copy" && mv "$dir/copy" "$dir/before"
        now=$((($(date +%s%N) - start) / 10000000))
        [ $now -lt $moment ] && kill -0 $game 2>/dev/null || break
        sleep 0.02
    done
    if ! kill -9 $game 2>/dev/null; then
        wait $game
        local code=$?
        echo "run $n: ended by itself with $code before the kill at $moment cs"
        [ $code = 0 ] && return 2
        tail -5 "$dir/out"
        return 1
    fi
    wait $game 2>/dev/null
    [ -e "$dir/before" ] || : >"$dir/before"
    local problem=""
    if ls "$data"/standalone | grep -q damaged; then
        problem="a file was damaged"
    elif [ -e "$save" ] && ! decipher "$save" >"$dir/after.txt"; then
        problem="the save does not decipher"
    elif ! decipher "$dir/before" >"$dir/before.txt"; then
        problem="the copy does not decipher"
    fi
    if [ -z "$problem" ]; then
        [ -e "$save" ] || : >"$dir/after.txt"
        won "$dir/before.txt" >"$dir/won-before"
        won "$dir/after.txt" >"$dir/won-after"
        if [ -n "$(comm -23 "$dir/won-before" "$dir/won-after")" ]; then
            problem="lost $(comm -23 "$dir/won-before" "$dir/won-after" | tr '\n' ' ')"
        else
            # The game itself reads the file back, with every level as it was.
            { echo "until title 30" && sed 's/^\(.*\) \(.*\)$/expect pref \1 \2/' "$dir/won-before"; } >"$dir/check.drive"
            "$driver" --data-dir "$data" "$dir/check.drive" >"$dir/check.out" 2>&1 || problem="$(head -3 "$dir/check.out")"
            ls "$data"/standalone | grep -q damaged && problem="the game found the save damaged"
        fi
    fi
    if [ -n "$problem" ]; then
        cp -r "$dir" "$work/../killed-playthrough-$$-$n" 2>/dev/null
        echo "run $n: killed at $moment cs, $(wc -l <"$dir/won-before") levels saved: FAILED: $problem"
        return 1
    fi
    echo "run $n: killed at $moment cs, $(wc -l <"$dir/won-before") levels saved before, $(wc -l <"$dir/won-after") after: ok"
    rm -rf "$dir"
}

failed=0 done=0 n=0
while [ $done -lt "$kills" ]; do
    pids=()
    for ((i = 0; i < atOnce && done + i < kills; ++i)); do
        n=$((n + 1))
        kill_once $n >>"$log" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do
        wait "$pid"
        case $? in
            0) done=$((done + 1)) ;;
            1) done=$((done + 1)) failed=$((failed + 1)) ;;
        esac
    done
done
echo "$done kills, $failed failed" >>"$log"
[ $failed = 0 ]
