#!/usr/bin/env bash
# Starts the real program under a virtual X server on the sample catalogue and saves a picture of
# each tab into build/release/screenshots/ (main-films.png, main-artistes.png...), for people to
# look at. Builds the program first, as the run command does. Nothing is saved: the program asks
# nothing and writes no settings in this mode.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vidorama vr_sample
folder="$PWD/build/release/screenshots"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  build/release/app/vidorama --screenshots="$folder" "$PWD/build/release/app/Exemple/Exemple.FIL"
ls "$folder"/*.png
