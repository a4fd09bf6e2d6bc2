#!/usr/bin/env bash
# A program started with a zoom on an offscreen screen of a given size, as a user would
# start it: it must take the zoom expected there, saying so on stderr when it is not the
# one asked, and naming a value that is no zoom at all. It is ended by a termination
# request after a moment; on a busy machine that may come before a program started
# again at another zoom listens for it, so an end by the signal itself (143) counts as
# an end too.
#   ZoomOnScreen.sh <program> <screen.json> <zoom asked> <zoom expected> [option|variable]
# The zoom is asked by --zoom, or with "variable" by KRIVKY_ZOOM alone.
set -uo pipefail
program=$1 screen=$2 asked=$3 expected=$4 how=${5:-option}
name=$(basename "$program")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if [[ $how == variable ]]; then
  source=KRIVKY_ZOOM
  KRIVKY_ZOOM=$asked QT_QPA_PLATFORM="offscreen:configfile=$screen" timeout --preserve-status -s TERM -k 20 3 \
    "$program" >"$log" 2>&1
else
  source=--zoom
  env -u KRIVKY_ZOOM QT_QPA_PLATFORM="offscreen:configfile=$screen" timeout --preserve-status -s TERM -k 20 3 \
    "$program" --zoom "$asked" >"$log" 2>&1
fi
code=$?
said=$(grep -ci "zoom" "$log")
if [[ ! $asked =~ ^[1-8]$ ]]; then
  want=1
  grep -qxF "$name: $source needs a whole number from 1 to 8, not \"$asked\"; starting at normal size." "$log" ||
    want=missing
elif [[ $asked == "$expected" ]]; then
  want=0
else
  want=1
  grep -qx "$name: zoom $asked does not fit the screen; using zoom $expected." "$log" || want=missing
fi
if [[ ($code -ne 0 && $code -ne 143) || $want == missing || $said -ne $want ]]; then
  echo "$name zoom $asked by $how on $(basename "$screen"): expected zoom $expected, exit code $code; it said:"
  cat "$log"
  exit 1
fi
