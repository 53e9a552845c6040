#!/usr/bin/env bash
# Drags the editor's "Drag MIDI" handle out of the stand-alone window onto
# quarn-drop-target's window with real pointer events (xdotool) and checks
# that a MIDI file that reads back arrived there. Runs inside
# tools/with-window-manager (a display with a window manager).
#   midi-drag.sh STANDALONE DROP_TARGET WORK_DIR
set -euo pipefail
app="$1" target="$2" work="$3"
command -v xdotool > /dev/null || { echo "midi-drag: xdotool is missing; skipped"; exit 77; }
rm -rf "$work"
mkdir -p "$work/home"
export HOME="$work/home"
report="$work/dropped.txt"
: > "$report"

"$target" "$report" 60 &
target_pid=$!
"$app" > "$work/app.log" 2>&1 &
app_pid=$!
trap 'kill $app_pid $target_pid 2> /dev/null || true' EXIT

find_window() {
    for _ in $(seq 1 150); do
        local w
        w="$(xdotool search --name "$1" 2> /dev/null | head -n 1 || true)"
        [ -n "$w" ] && { echo "$w"; return; }
        sleep 0.2
    done
    echo "midi-drag: no window named $1" >&2
    exit 1
}
target_window="$(find_window '^Quarn drop target$')"
app_window="$(find_window '^Quarn Lab$')"
xdotool windowmove "$target_window" 2200 1300
# Under load the window may still be moving or growing: wait until it sits
# on the screen at the editor's size.
for _ in $(seq 1 100); do
    sleep 0.2
    eval "$(xdotool getwindowgeometry --shell "$app_window")"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ "$WIDTH" -ge 1032 ] && break
done
sleep 1
eval "$(xdotool getwindowgeometry --shell "$app_window")"
# The editor sits inside the stand-alone window's frame (4 px) below its
# title bar (30 px in all); "Drag MIDI" is at 939 + extra, 90 (99 x 26).
# The screen (2560 x 1600) leaves room for the target beside the window.
editor_width=$((WIDTH - 8))
x=$((X + 4 + 939 + editor_width - 1280 + 49))
y=$((Y + 30 + 103))
eval "$(xdotool getwindowgeometry --shell "$target_window")"
tx=$((X + WIDTH / 2)) ty=$((Y + HEIGHT / 2))

xdotool mousemove "$x" "$y"
sleep 0.3
xdotool mousedown 1
for i in $(seq 1 30); do
    xdotool mousemove $((x + (tx - x) * i / 30)) $((y + (ty - y) * i / 30))
    sleep 0.05
done
sleep 0.5
xdotool mouseup 1

for _ in $(seq 1 50); do
    [ -s "$report" ] && break
    sleep 0.2
done
if grep -q '^ok ' "$report"; then
    echo "midi-drag: dropped $(cut -d' ' -f2 "$report" | head -n 1) tracks: $(cut -d' ' -f3- "$report" | head -n 1)"
    exit 0
fi
echo "midi-drag: nothing usable arrived ($(cat "$report"))"
import -window root "$work/screen.png" 2> /dev/null || true
exit 1
