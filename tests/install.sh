#!/bin/sh
# `cmake --install` lays out a game that runs from any folder: a valid desktop entry, the icon that it names, and a
# program that finds its data beside it and its save folder under the player's home, wherever it is started from.
# Usage: install.sh BUILD-FOLDER
set -eu
build=$1
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
    echo "$*" >&2
    exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/huemend.desktop
desktop-file-validate "$entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
found=$(find "$prefix/share/icons/hicolor" -path "*/apps/$icon.png")
[ -n "$found" ] || fail "no icon $icon.png under share/icons/hicolor"
size=$(basename "$(dirname "$(dirname "$found")")")
[ "$(od -An -tx1 -j16 -N8 "$found" | tr -d ' \n')" = "$(printf '%08x%08x' "${size%x*}" "${size#*x}")" ] ||
    fail "$found is not $size"
program=$prefix/bin/$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$program" ] || fail "the desktop entry starts $program, which is not there"

# Asked to end, as a desktop asks, it quits as a player would, saving as it goes.
mkdir "$work/elsewhere"
(cd "$work/elsewhere" && HOME=$work/home SDL_VIDEODRIVER=offscreen exec "$program") >"$work/log" 2>&1 &
game=$!
tries=0
until grep -q 'GameStarted' "$work/log"; do
    tries=$((tries + 1))
    [ $tries -lt 300 ] && kill -0 $game 2>/dev/null || fail "the installed game did not reach the title: $(tail -5 "$work/log")"
    sleep 0.1
done
kill -TERM $game
status=0
wait $game || status=$?
game=
[ $status = 0 ] || fail "the installed game ended with $status: $(tail -5 "$work/log")"
! grep '^error' "$work/log" || fail "the installed game logged errors"
[ -s "$work/home/.local/share/Huemend/standalone/save.kovra" ] || fail "no save under the home folder"
[ -z "$(ls "$work/elsewhere")" ] || fail "the game wrote into the folder it was started from: $(ls "$work/elsewhere")"
