#!/bin/sh
# The engine and the platform know nothing of the game, and the libraries under them stay inside them. Among the game's
# folders, a header includes only from those above it in docs/architecture.md's list, and only the app sees the
# authoring tools.
# Usage: layers.sh SOURCE-FOLDER
set -eu
cd "$1/src"
faults=$(mktemp)
trap 'rm -f "$faults"' EXIT

grep -rn '^#include "' engine | grep -v '#include "engine/' >>"$faults" || true
grep -rn '^#include "' platform | grep -vE '#include "(engine|platform)/' >>"$faults" || true
for folder in */; do
    case $folder in engine/ | platform/) continue ;; esac
    grep -rnE '^#include <(SDL|GL|GLES[0-9]*|EGL|KHR|box2d|pango|cairo|openssl|curl)[/._]' "$folder" >>"$faults" || true
done

order="core level actors ui visuals levelselect story services devtools app"
for folder in */; do
    folder=${folder%/}
    case " engine platform $order " in *" $folder "*) ;; *) echo "$folder/: a folder that is not in the order" >>"$faults" ;; esac
done
# Each header line "folder/File.h:12:#include "other/..."" is a fault where "other" comes later than "folder".
# shellcheck disable=SC2086
grep -rn --include='*.h' '^#include "' $order | awk -v order="$order" '
    BEGIN { count = split(order, names, " "); for (i = 1; i <= count; ++i) rank[names[i]] = i }
    {
        split($0, path, "/")
        match($0, /#include "[a-z]+\//)
        included = substr($0, RSTART + 10, RLENGTH - 11)
        if ((included in rank) && rank[included] > rank[path[1]]) print
    }' >>"$faults"
grep -rln '^#include "devtools/' . | grep -vE '^\./(devtools|app)/' >>"$faults" || true

if [ -s "$faults" ]; then
    echo "These cross a layer's edge:" >&2
    cat "$faults" >&2
    exit 1
fi
