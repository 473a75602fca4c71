#!/bin/bash
# Takes the main window's screenshots in docs/ on a laptop's screen (1366 x 768,
# docs/screenshot.png) and a desktop's (1920 x 1080, docs/screenshot-1920.png), over a
# generated year of training, under a virtual X server.
#   bash tools/main-screenshots.sh [BUILD_DIR]
# Needs xvfb-run, xdotool and imagemagick's import.
set -euo pipefail
source "$(dirname "$0")/screenshot-folder.sh"

cat > "$folder/shoot.sh" <<'INNER'
set -eu
cd "$1"; shot=$2
./fortavo >/dev/null 2>&1 &
program=$!
for _ in $(seq 60); do
  main=$(xdotool search --name '^Fortavo$' 2>/dev/null | head -1) && [ -n "$main" ] && break
  sleep 0.5
done
sleep 2
xdotool windowfocus --sync "$main"
# The latest workout, shown from the list.
xdotool key End Return
sleep 1.5
import -window root "$shot"
xdotool key alt+F4
wait "$program" || echo "fortavo ended with status $?"
INNER
for screen in 1366x768:screenshot.png 1920x1080:screenshot-1920.png; do
  cp "$build/bin/init.ini" "$folder/init.ini" # each start at the configured place
  xvfb-run -a -s "-screen 0 ${screen%%:*}x24" bash "$folder/shoot.sh" "$folder" "$here/docs/${screen#*:}"
done
echo "Screenshots in $here/docs/screenshot.png and docs/screenshot-1920.png"
