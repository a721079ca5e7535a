#!/usr/bin/env bash
# The running program's cost in a real X server: the time from start to the splash window,
# then with the 50-planet example loaded and the model running, the CPU time per wall second
# and the peak resident memory.
# Usage: bench/run-cost.sh [path to orbivex2] (default build/orbivex2); DURATION=<s> (30)
# PERF_DATA=<file> records a profile of the running program (perf record -g) over the same
# seconds; the CPU figure then includes the profiler's own cost and is not for comparison.
# ORBIVEX_QT_PAINT=1 measures the same build with the scene and the clock painted through Qt
# instead of written straight to the X server.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
program=$(readlink -f "${1:-$here/build/orbivex2}")
duration=${DURATION:-30}
work=$(mktemp -d /tmp/orbivex-cost.XXXXXX)
log() { echo "run-cost: $*"; }
fail() { echo "run-cost: FAIL: $*"; exit 1; }
[ -x "$program" ] || fail "no program at $program (build it first)"
example="$(dirname "$program")/Saved/Crowded system.orv"
[ -f "$example" ] || fail "no example at $example"

# --- the X server and the helpers shared with the other Xvfb scripts ------------------------
. "$here/scripts/xvfb-harness.sh"
xvfb_start 141 190 "$work/xvfb.log"
trap 'harness_stop; rm -rf "$work"' EXIT

cpu_ticks() { sed 's/^.*) //' "/proc/$app/stat" | awk '{print $12 + $13}'; }
status_kb() { awk -v k="$1:" '$1 == k {print $2}' "/proc/$app/status"; }

# --- start to splash ------------------------------------------------------------------------
cd "$(dirname "$program")" || fail "no start folder"
started=$(date +%s%N)
"$program" >"$work/program.log" 2>&1 &
app=$!
splash=$(wait_window "^Form4$" 2000 0.005) || fail "the splash window did not appear"
splash_ms=$(( ($(date +%s%N) - started) / 1000000 ))
click "$splash" 167 128
click "$splash" 167 128
wait_gone "$splash" || fail "the splash did not close"
main=$(wait_window "^Orbivex - 2\.$") || fail "the main window did not appear"

# --- load the 50-planet example and run -----------------------------------------------------
click "$main" 738 78
disk=$(wait_window "^Disk options$" 50) || fail "Disk options did not open"
click "$disk" 111 144
dialog=$(type_into_file_dialog "$example") || fail "no file dialog"
xdo key Return
wait_gone "$dialog" || fail "the file dialog stayed open"
click "$disk" 113 266
wait_gone "$disk" || fail "Disk options stayed open"
click "$main" 660 127
sleep 1
import -window root "$work/a.png" 2>/dev/null
sleep 0.3
import -window root "$work/b.png" 2>/dev/null
[ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1)" != 0 ] ||
  fail "the screen does not change: the model is not running"

# --- the cost of running --------------------------------------------------------------------
hz=$(getconf CLK_TCK)
t0=$(date +%s%N)
c0=$(cpu_ticks)
if [ -n "${PERF_DATA:-}" ]; then
  perf record -q -g -F 2000 -p "$app" -o "$PERF_DATA" -- sleep "$duration" >/dev/null 2>&1 ||
    fail "perf record failed"
else
  sleep "$duration"
fi
c1=$(cpu_ticks)
t1=$(date +%s%N)
kill -0 "$app" 2>/dev/null || fail "the program ended while running"
hwm_kb=$(status_kb VmHWM)
rss_kb=$(status_kb VmRSS)
cpu_pct=$(awk -v c=$((c1 - c0)) -v hz="$hz" -v ns=$((t1 - t0)) \
  'BEGIN {printf "%.2f", 100 * (c / hz) / (ns / 1e9)}')
hwm_mb=$(awk -v k="$hwm_kb" 'BEGIN {printf "%.1f", k / 1024}')
rss_mb=$(awk -v k="$rss_kb" 'BEGIN {printf "%.1f", k / 1024}')
met() { awk -v a="$1" -v b="$2" 'BEGIN {print (a <= b) ? "yes" : "NO"}'; }

printf '%-34s %12s %10s %5s\n' "figure" "value" "target" "met"
printf '%-34s %11s%% %10s %5s\n' "CPU per wall second (${duration} s)" "$cpu_pct" "<= 1%" "$(met "$cpu_pct" 1)"
printf '%-34s %9s MB %10s %5s\n' "peak resident memory (VmHWM)" "$hwm_mb" "<= 50 MB" "$(met "$hwm_mb" 50)"
printf '%-34s %9s MB %10s %5s\n' "resident memory at the end" "$rss_mb" "-" "-"
printf '%-34s %9s ms %10s %5s\n' "start to splash shown" "$splash_ms" "< 500 ms" "$(met "$splash_ms" 499)"
