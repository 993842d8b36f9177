#!/usr/bin/env bash
# Runs a program that writes pictures as it goes (the writer's storyboard)
# until it has written COUNT of them under FOLDER, then stops it: what the
# README's check asks of such a command is that it runs and draws, not that
# it goes on for a set time, which on a busy machine might pass before its
# first picture. Exits 0 once there are COUNT (or when the program ends well
# before), the program's own status when it fails, 124 when it has written
# fewer within SECONDS.
#   first_pictures.sh COUNT SECONDS FOLDER COMMAND...
set -u
count="$1" seconds="$2" folder="$3"
shift 3
"$@" &
program=$!
pictures() { find "$folder" -name '*.png' 2>/dev/null | wc -l; }
until_time=$((SECONDS + seconds))
while kill -0 "$program" 2>/dev/null; do
  if [ "$(pictures)" -ge "$count" ]; then
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
    echo "first_pictures.sh: $(pictures) pictures in $folder; stopped there"
    exit 0
  fi
  if [ "$SECONDS" -ge "$until_time" ]; then
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
    echo "first_pictures.sh: $(pictures) of $count pictures in $folder within $seconds s" >&2
    exit 124
  fi
  sleep 0.5
done
wait "$program"
