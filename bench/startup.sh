#!/usr/bin/env bash
# Time from launch to a visible frame, for Vocarel and for two references built
# beside it, on a virtual display: a minimal Qt 6 main window, and a minimal
# program that paints a splash screen and then shows a maximised main window
# (bench/minimal_splash.cpp), the least that shows what Vocarel must show. The
# start-up ratio is Vocarel's time against the latter's. Usage:
#   bench/startup.sh [build] [runs]      e.g. bench/startup.sh build 41
# with a RelWithDebInfo or Release build. The programs alternate under one X
# server, so that a change of load hits all three; use many runs on a shared
# machine and note its load (uptime) with the ratio. On a machine too busy for
# times to mean much, count instead (needs valgrind):
#   bench/startup.sh build instructions
# the instructions of each program's main thread from launch until its event
# loop starts, when its window is shown: the same for every load; and those of
# all its threads, for the work done beside the main thread meanwhile.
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

# The X server of this run, started by xvfb-run (our parent) beside us.
xserver=$(pgrep -x -P "$PPID" Xvfb || pgrep -x -P "$PPID" Xorg || true)

# Nanoseconds on a CPU of every thread of a process, then of its main thread,
# and the main thread's wait for a CPU while it could run (/proc/<pid>/schedstat).
cpu_all() { local t sum=0 ns; for t in /proc/"$1"/task/*/schedstat; do read -r ns _ < "$t" && sum=$((sum + ns)); done; echo "$sum"; }

# One launch, until a visible window with the given title exists: the
# milliseconds it took, then, on a loaded machine less noisy, the CPU
# milliseconds of the program's main thread, its wait for a CPU, and the CPU
# milliseconds the X server spent meanwhile.
measure() {
  local program=$1 title=$2 start end pid x0=0 x1=0 main wait
  [ -n "$xserver" ] && x0=$(cpu_all "$xserver")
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
  read -r main wait _ < /proc/"$pid"/schedstat
  [ -n "$xserver" ] && x1=$(cpu_all "$xserver")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $(( (end - start) / 1000000 )) $((main / 1000000)) $((wait / 1000000)) $(( (x1 - x0) / 1000000 ))
}

# Median of column $1.
median() { cut -d' ' -f"$1" | sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : int((v[NR/2]+v[NR/2+1])/2)}'; }

# The instructions of a program's main thread (or, given "all", of all its
# threads) until it enters the event loop.
instructions() {
  local program=$1 out=$work/callgrind.$2${3:-} pid dump threads=yes
  if [ "${3:-}" = all ]; then threads=no; dump=$out.1; else dump=$out.1-01; fi
  (cd "$work" && HOME="$work" exec valgrind --tool=callgrind --separate-threads=$threads \
    --dump-before='QApplication::exec()' --callgrind-out-file="$out" "$program" >/dev/null 2>&1) &
  pid=$!
  until [ -s "$dump" ] && grep -q '^totals:' "$dump"; do
    kill -0 "$pid" 2>/dev/null || { echo "$program stopped before its event loop" >&2; exit 1; }
    sleep 0.2
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  sed -n 's/^totals: //p' "$dump"
}

if [ "$runs" = instructions ]; then
  command -v valgrind >/dev/null || { echo "valgrind is needed (apt-get install valgrind)" >&2; exit 1; }
  splash=$(instructions "$PWD/$build/bench/bench_minimal_splash" splash)
  vocarel=$(instructions "$PWD/$build/vocarel" vocarel)
  splash_all=$(instructions "$PWD/$build/bench/bench_minimal_splash" splash all)
  vocarel_all=$(instructions "$PWD/$build/vocarel" vocarel all)
  echo "instructions until the event loop starts, in millions:"
  awk -v s="$splash" -v v="$vocarel" -v sa="$splash_all" -v va="$vocarel_all" 'BEGIN {
    printf "%-28s %12s %12s\n", "", "main thread", "all threads"
    printf "%-28s %12.1f %12.1f\n", "minimal splash, then window", s / 1e6, sa / 1e6
    printf "%-28s %12.1f %12.1f\n", "Vocarel frame", v / 1e6, va / 1e6
    printf "ratio %.2f (main thread), %.2f (all threads)\n", v / s, va / sa }'
  exit 0
fi

programs=(minimal splash vocarel)
for program in "${programs[@]}"; do
  : > "$work/$program.times"
done
for ((i = 0; i < runs; i++)); do
  measure "$PWD/$build/bench/bench_minimal_window" Minimal >> "$work/minimal.times"
  measure "$PWD/$build/bench/bench_minimal_splash" "Splash then window" >> "$work/splash.times"
  measure "$PWD/$build/vocarel" Vocarel >> "$work/vocarel.times"
done
echo "runs: $runs ($(uptime | sed 's/.*load/load/')); medians in ms"
printf '%-30s %8s %16s %16s %12s\n' "" "visible" "main thread CPU" "its wait for CPU" "X server CPU"
declare -A visible cpu names
names=([minimal]="minimal Qt main window" [splash]="minimal splash, then window" [vocarel]="Vocarel frame")
for program in "${programs[@]}"; do
  f=$work/$program.times
  visible[$program]=$(median 1 < "$f")
  # The work on the way to a visible frame, whatever the load: the program's and the X server's.
  cpu[$program]=$(awk '{print $2 + $4}' "$f" | median 1)
  printf '%-30s %8s %16s %16s %12s\n' "${names[$program]}" "${visible[$program]}" "$(median 2 < "$f")" \
    "$(median 3 < "$f")" "$(median 4 < "$f")"
done
awk -v a="${visible[vocarel]}" -v b="${visible[minimal]}" 'BEGIN {printf "ratio to the minimal window: %.2f\n", a / b}'
awk -v a="${visible[vocarel]}" -v b="${visible[splash]}" \
  'BEGIN {printf "start-up ratio (to the minimal splash, then window): %.2f\n", a / b}'
awk -v a="${cpu[vocarel]}" -v b="${cpu[splash]}" \
  'BEGIN {printf "the same in CPU time (main thread and X server): %.2f\n", a / b}'
