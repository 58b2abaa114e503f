#!/usr/bin/env bash
# Takes the screenshots of every window at 100 % and at 200 % into docs/ (or the folder given), and of
# the start menu and the main window at the 150 % view size:
#   tools/screenshots/take.sh [output folder]
# The program is built in build/screenshots, or in $MATHDRILL_SCREENSHOTS_BUILD when set.
# Runs without a display (Qt's offscreen platform); fonts come from fontconfig as in the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${1:-$root/docs}")
build="${MATHDRILL_SCREENSHOTS_BUILD:-$root/build/screenshots}"
cmake -S "$root/tools/screenshots" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target mathdrill_screenshots
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 "$build/mathdrill_screenshots" "$out" ""
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$build/mathdrill_screenshots" "$out" "@2x"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 "$build/mathdrill_screenshots" "$out" "-150" 150
