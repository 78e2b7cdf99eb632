#!/usr/bin/env bash
# A script's load as a user meets it: the first load in a fresh process, for
# generated scripts of 10,000 and 100,000 keywords, against later loads in one
# process (warm, as BM_Commence of bench_interview measures). Usage:
#   bench/coldload.sh [build] [runs]      e.g. bench/coldload.sh build-rel 31
# with a Release build as bench/interview.cpp shows. The file is read from the
# page cache, as a script opened again is. The two sizes alternate, so that a
# change of load hits both; note the machine's load (uptime) with the figures.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-21}
cmake --build "$build" --target bench_coldload >/dev/null
program=$PWD/$build/bench/bench_coldload

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes=(10000 100000)
for n in "${sizes[@]}"; do
  "$program" genere "$n" "$work/$n.scp"
  "$program" charge "$work/$n.scp" >/dev/null  # into the page cache
done

for ((i = 0; i < runs; i++)); do
  for n in "${sizes[@]}"; do "$program" charge "$work/$n.scp" >> "$work/$n.cold"; done
done
for n in "${sizes[@]}"; do
  # One process, 1 + runs loads: the first is cold, the others warm.
  "$program" charge "$work/$n.scp" $((runs + 1)) | tail -n +2 > "$work/$n.warm"
done

# Median of column $1.
median() { cut -d' ' -f"$1" | sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

echo "runs: $runs ($(uptime | sed 's/.*load/load/'))"
printf '%-9s %-5s %9s %14s %9s %12s\n' keywords load "total ms" "of which read" "CPU ms" "page faults"
for n in "${sizes[@]}"; do
  for kind in cold warm; do
    printf '%-9s %-5s %9s %14s %9s %12s\n' "$n" "$kind" "$(median 1 < "$work/$n.$kind")" \
      "$(median 2 < "$work/$n.$kind")" "$(median 3 < "$work/$n.$kind")" "$(median 4 < "$work/$n.$kind")"
  done
done
