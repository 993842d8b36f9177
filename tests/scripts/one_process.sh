#!/usr/bin/env bash
# The test program's cases in one process, one after another: a second game
# in one run must start clean (each case also runs in a process of its own,
# as ctest runs every case). A run takes half of them, drawn afresh each day
# (the day since 1970 is the draw's seed, so two runs of a day take the same
# half and any case meets any other in one process in one run of four), in
# an order shuffled by the same seed; QM_ONE_PROCESS_DAY=<day> draws another
# day's half. It says which day it drew.
#   one_process.sh PROGRAM GTEST_FILTER
set -euo pipefail
program="$1"
filter="$2"
day="${QM_ONE_PROCESS_DAY:-$(($(date +%s) / 86400))}"
if ! [[ "$day" =~ ^[0-9]+$ ]]; then
  echo "QM_ONE_PROCESS_DAY is a day (a number): $day" >&2
  exit 1
fi
all="$("$program" --gtest_list_tests "--gtest_filter=$filter" |
  awk '/^[^ ]/ { suite = $1; next } { print suite $1 }')"
# A case is drawn when a hash of the day and its name is even.
drawn="$(awk -v day="$day" '
  BEGIN { for (i = 32; i < 127; ++i) code[sprintf("%c", i)] = i }
  {
    h = day % 1000003
    for (i = 1; i <= length($0); ++i) h = (h * 131 + code[substr($0, i, 1)]) % 1000003
    h = (h * 2654435761) % 4294967296
    if (int(h / 65536) % 2 == 0) print
  }' <<< "$all")"
total=$(grep -c . <<< "$all")
taken=$(grep -c . <<< "$drawn")
if [ "$taken" -eq 0 ]; then
  echo "FAIL: no case drawn of $total" >&2
  exit 1
fi
echo "one process: $taken of $total cases, drawn and shuffled for day $day (QM_ONE_PROCESS_DAY=$day draws them again)"
exec "$program" --gtest_brief=1 --gtest_shuffle "--gtest_random_seed=$((day % 99999 + 1))" \
  "--gtest_filter=$(paste -sd: <<< "$drawn")"
