#!/bin/sh
# The game starts from a truncated, bit-flipped, empty or random save, keeps the damaged file, and saves normally;
# and from a whole one whose values are absurd.
# Usage: damaged-saves.sh DRIVER
set -eu
driver=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

start() {
    printf 'until title\nexpect pref LANGUAGE 0\n' >"$data/start.drive"
    LANG=C LANGUAGE= "$driver" --data-dir "$data" "$@" "$data/start.drive"
}

truncated() { head -c 13 "$1"; }
flipped() { head -c 1 "$1" | tr '\000-\177' '\200-\377' && tail -c +2 "$1"; }
empty() { :; }
random() { head -c 500 /dev/urandom; }

# check FILE "DAMAGE..." [OPTION]
check() {
    save=$data/$1 damages=$2 kept=0
    shift 2
    start "$@"
    for damage in $damages; do
        echo "$save: $damage"
        $damage "$save" >"$data/damaged"
        cp "$data/damaged" "$save"
        start "$@"
        kept=$((kept + 1))
        cmp "$data/damaged" "$save.damaged-$kept"
    done
    start "$@"
    test ! -e "$save.damaged-$((kept + 1))"
}

check standalone/save.kovra "truncated flipped empty random"
# An empty file is what the phone's store writes when it holds nothing.
check preferences.jsonl "truncated flipped random" --phone

# Whole but absurd: every value is out of range or of the wrong type. The title and the map open all the same.
nonsense=$data/nonsense
mkdir -p "$nonsense"
cat >"$nonsense/preferences.jsonl" <<'END'
["CURRENTSTAGE",9999]
["CURRENTPLAYINGSTAGE",-4]
["LEVELSELECTION",999]
["STORYSELECTION",-77]
["LANGUAGE","Deutsch"]
["BUTTONPROMPTSTYPE",9]
["NEWUNLOCKEDLEVEL","x 99999999999 -3"]
["LASTFADECOLOUR","#zz"]
["MUSICVOL",5.5]
["SOUNDVOL",-1.0]
["1-1STARS",1000000]
["TOTALGAMETIME",-1e30]
["DYINGTIMES",2147483647]
END
printf 'until title 30\ntap 0 0\nuntil map 10\nwait 1\nexpect pref MUSICVOL 1\nexpect pref LANGUAGE 0\nshot %s\n' "$nonsense/map.png" >"$data/nonsense.drive"
LANG=C LANGUAGE= "$driver" --data-dir "$nonsense" --phone "$data/nonsense.drive"
test ! -e "$nonsense/preferences.jsonl.damaged-1"
