#!/usr/bin/env bash
# Time from launch to a visible frame, for Vocarel and for two references built
# beside it, on a virtual display: a minimal Qt 6 main window, and a minimal
# program that paints a splash screen and then shows a maximised main window
# (bench/minimal_splash.cpp), the least that shows what Vocarel must show. The
# start-up ratio is Vocarel's time against the latter's. Usage:
#   bench/startup.sh [build] [runs]      e.g. bench/startup.sh build 41
# with a RelWithDebInfo or Release build. The programs alternate under one X
# server, so that a change of load hits all three; use many runs on a shared
# machine and note its load (uptime) with the ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-15}
command -v xdotool >/dev/null || { echo "xdotool is needed (apt-get install xdotool)" >&2; exit 1; }
cmake --build "$build" --target vocarel bench_minimal_window bench_minimal_splash >/dev/null

if [ -z "${DISPLAY:-}" ] || [ "${STARTUP_INNER:-}" != 1 ]; then
  exec env STARTUP_INNER=1 xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$0" "$build" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp data/Recrut.scp data/Vocarel.hlp "$work"/

# Milliseconds from launch until a visible window with the given title exists.
measure() {
  local program=$1 title=$2 start end pid
  start=$(date +%s%N)
  (cd "$work" && HOME="$work" exec "$program" >/dev/null 2>>"$work/errors.log") &
  pid=$!
  until xdotool search --onlyvisible --name "^$title" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null || (( ($(date +%s%N) - start) > 20000000000 )); then
      echo "$program showed no window:" >&2; tail -5 "$work/errors.log" >&2
      kill "$pid" 2>/dev/null || true
      exit 1
    fi
    sleep 0.01
  done
  end=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $(( (end - start) / 1000000 ))
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : int((v[NR/2]+v[NR/2+1])/2)}'; }

for program in minimal splash vocarel; do
  : > "$work/$program.times"
done
for ((i = 0; i < runs; i++)); do
  measure "$PWD/$build/bench/bench_minimal_window" Minimal >> "$work/minimal.times"
  measure "$PWD/$build/bench/bench_minimal_splash" "Splash then window" >> "$work/splash.times"
  measure "$PWD/$build/vocarel" Vocarel >> "$work/vocarel.times"
done
minimal=$(median < "$work/minimal.times")
splash=$(median < "$work/splash.times")
vocarel=$(median < "$work/vocarel.times")
echo "runs: $runs ($(uptime | sed 's/.*load/load/'))"
echo "minimal Qt main window:        median ${minimal} ms"
echo "minimal splash, then window:   median ${splash} ms"
echo "Vocarel frame:                 median ${vocarel} ms"
awk -v a="$vocarel" -v b="$minimal" 'BEGIN {printf "ratio to the minimal window: %.2f\n", a / b}'
awk -v a="$vocarel" -v b="$splash" 'BEGIN {printf "start-up ratio (to the minimal splash, then window): %.2f\n", a / b}'
