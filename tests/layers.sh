#!/bin/sh
# The engine and the platform know nothing of the game, and the libraries under them stay inside them.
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
if [ -s "$faults" ]; then
    echo "These cross a layer's edge:" >&2
    cat "$faults" >&2
    exit 1
fi
