#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots of every window at 100 % and at 200 % into docs/ (or the folder given), of
# the start menu and the main window at the 150 % view size, and, where Xvfb is installed, of the whole
# screen with the progress window at 100, 150 and 200 % on screens of 1366 x 768 and 1920 x 1080:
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
for language in de es; do
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 "$build/mathdrill_screenshots" "$out" language "$language"
done
if command -v xvfb-run >/dev/null; then
    for screen in 1366x768 1920x1080; do
        for percent in 100 150 200; do
            QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 xvfb-run -a -s "-screen 0 ${screen}x24" \
                "$build/mathdrill_screenshots" "$out" progress "$percent"
        done
    done
fi
