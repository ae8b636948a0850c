#!/bin/sh
# A script played twice with one seed gives the same screenshots, byte for byte; with another seed it does not, which
# shows that the pictures depend on the random source at all.
# Usage: same-shot.sh DRIVER SCRIPT OPTION...
set -eu
driver=$(realpath "$1") script=$(realpath "$2")
shift 2
runs=$(mktemp -d)
trap 'rm -rf "$runs"' EXIT

for run in 5a 5b 6; do
    mkdir "$runs/$run"
    (cd "$runs/$run" && "$driver" --seed "${run%[ab]}" "$@" "$script")
done
shots=$(cd "$runs/5a" && ls ./*.png)
[ -n "$shots" ]
for shot in $shots; do
    cmp "$runs/5a/$shot" "$runs/5b/$shot"
    if cmp -s "$runs/5a/$shot" "$runs/6/$shot"; then
        echo "$shot: seeds 5 and 6 gave the same picture" >&2
        exit 1
    fi
done
echo "the same:" $shots
