#!/usr/bin/env bash
# The running program's cost in a real X server: the time from start to the splash window,
# then with the 50-planet example loaded and the model running, the CPU time per wall second
# and the peak resident memory.
# Usage: bench/run-cost.sh [path to orbivex2] (default build/orbivex2); DURATION=<s> (30)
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

# --- the X server -------------------------------------------------------------------------
display=""
for n in $(seq 141 190); do
  [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] || { display=":$n"; break; }
done
[ -n "$display" ] || fail "no free X display"
Xvfb "$display" -screen 0 1280x1024x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
unset QT_QPA_PLATFORM
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"

wait_window() { # pattern [polls of 0.1 s] -> window id
  local id
  for _ in $(seq "${2:-100}"); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
wait_gone() {
  for _ in $(seq 100); do
    xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable" || return 0
    sleep 0.1
  done
  return 1
}
click() { # window x y (client coordinates)
  xdotool mousemove --window "$1" "$2" "$3" && sleep 0.05 && xdotool click 1 && sleep 0.15
}
cpu_ticks() { sed 's/^.*) //' "/proc/$app/stat" | awk '{print $12 + $13}'; }
status_kb() { awk -v k="$1:" '$1 == k {print $2}' "/proc/$app/status"; }

# --- start to splash ------------------------------------------------------------------------
cd "$(dirname "$program")" || fail "no start folder"
started=$(date +%s%N)
"$program" >"$work/program.log" 2>&1 &
app=$!
splash=""
for _ in $(seq 2000); do
  splash=$(xdotool search --onlyvisible --name "^Form4$" 2>/dev/null | tail -n 1)
  [ -n "$splash" ] && break
  sleep 0.005
done
[ -n "$splash" ] || fail "the splash window did not appear"
splash_ms=$(( ($(date +%s%N) - started) / 1000000 ))
click "$splash" 167 128
click "$splash" 167 128
wait_gone "$splash" || fail "the splash did not close"
main=$(wait_window "^Orbivex - 2\.$") || fail "the main window did not appear"

# --- load the 50-planet example and run -----------------------------------------------------
click "$main" 738 78
disk=$(wait_window "^Disk options$" 50) || fail "Disk options did not open"
click "$disk" 111 144
dialog=$(wait_window "Open|Открыт|Load" 50) || fail "no file dialog"
sleep 0.6
xdotool windowfocus --sync "$dialog" 2>/dev/null
sleep 0.2
xdotool type --delay 10 "$example"
sleep 0.2
xdotool key Return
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
sleep "$duration"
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
printf '%-34s %11s%% %10s %5s\n' "CPU per wall second (${duration} s)" "$cpu_pct" "<= 3%" "$(met "$cpu_pct" 3)"
printf '%-34s %9s MB %10s %5s\n' "peak resident memory (VmHWM)" "$hwm_mb" "<= 60 MB" "$(met "$hwm_mb" 60)"
printf '%-34s %9s MB %10s %5s\n' "resident memory at the end" "$rss_mb" "-" "-"
printf '%-34s %9s ms %10s %5s\n' "start to splash shown" "$splash_ms" "< 500 ms" "$(met "$splash_ms" 499)"
