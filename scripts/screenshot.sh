#!/usr/bin/env bash
# Takes a picture of a program for the README on a private virtual display:
#   scripts/screenshot.sh <program> <out.png> [program options --] [x,y | @x,y ...]
# Each x,y is a left click at that screen position (no window manager, so every
# window's client area sits exactly where the program puts it), @x,y only moves the
# pointer there; one second apart. Options before a "--" go to the program.
set -euo pipefail
program=$1 out=$2
shift 2
options=()
if [[ " $* " == *" -- "* ]]; then
  while [[ $1 != -- ]]; do options+=("$1"); shift; done
  shift
fi
display=:97
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$app" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1 "./build/$program/$program" "${options[@]}" &
app=$!
sleep 2
for point in "$@"; do
  if [[ $point == @* ]]; then
    point=${point#@}
    DISPLAY=$display xdotool mousemove "${point%,*}" "${point#*,}"
  else
    DISPLAY=$display xdotool mousemove "${point%,*}" "${point#*,}" click 1
  fi
  sleep 1
done
DISPLAY=$display import -window root "$out"
