# Shared by the scripts that drive the program in a private X server (Xvfb): starting the
# server, finding and clicking windows, answering the program's question box, typing into a
# file dialog, and ending everything on exit. Sourced, not run:
#   log() { ...; }  fail() { ...; exit 1; }     # the caller's own, defined first
#   . scripts/xvfb-harness.sh
#   xvfb_start 91 140 [server log]              # a free display in that range; exports DISPLAY
#   ./orbivex2 & app=$!                         # harness_stop ends $app, then the server
# Every X client call is bounded in time, so a stuck server cannot keep a script waiting.

xvfb=""
app=""

xdo() { timeout 5 xdotool "$@"; }

# Ends the program (gently, then for good) and the server; installed for EXIT by xvfb_start.
harness_stop() {
  if [ -n "$app" ] && kill -0 "$app" 2>/dev/null; then
    kill "$app" 2>/dev/null
    for _ in $(seq 20); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$app" 2>/dev/null
  fi
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}

# first last [server log]: starts Xvfb on the first free display number in the range.
xvfb_start() {
  local n display=""
  for n in $(seq "$1" "$2"); do
    [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] || { display=":$n"; break; }
  done
  [ -n "$display" ] || fail "no free X display number in $1..$2"
  Xvfb "$display" -screen 0 1280x1024x24 -noreset -nolisten tcp >"${3:-/dev/null}" 2>&1 &
  xvfb=$!
  trap harness_stop EXIT
  trap 'exit 130' INT TERM
  export DISPLAY=$display
  unset QT_QPA_PLATFORM
  for _ in $(seq 100); do timeout 2 xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  timeout 2 xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on $display"
  # Another server that took the same number at the same moment would answer too.
  kill -0 "$xvfb" 2>/dev/null || fail "Xvfb could not take display $display"
}

# pattern [polls, default 100] [seconds between polls, default 0.1]: prints the id of a
# visible window whose name matches.
wait_window() {
  local id
  for _ in $(seq "${2:-100}"); do
    id=$(xdo search --onlyvisible --name "$1" 2>/dev/null | tail -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep "${3:-0.1}"
  done
  return 1
}

# window id: succeeds once the window is gone or hidden (within 10 s).
wait_gone() {
  for _ in $(seq 100); do
    timeout 2 xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
    sleep 0.1
  done
  return 1
}

# path: succeeds once the file exists (within 10 s). A save writes a temporary file and then
# renames it, which on a busy machine may end a moment after its dialog closed.
wait_file() {
  for _ in $(seq 100); do [ -f "$1" ] && return 0; sleep 0.1; done
  return 1
}

is_visible() { timeout 2 xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

click() { # window x y, in the window's client coordinates
  xdo mousemove --window "$1" "$2" "$3" && sleep 0.05 && xdo click 1 && sleep 0.15
}

press_return() { # window
  xdo windowfocus --sync "$1" 2>/dev/null
  xdo key --clearmodifiers Return
}

# Answers Yes to the program's question box ("Orbivex - 2"), which must now be open.
answer_question() {
  local box
  box=$(wait_window "^Orbivex - 2$" 50) || fail "the question box did not open"
  press_return "$box"
  wait_gone "$box" || fail "the question box stayed open"
}

# text: types a path into the file dialog that must now be open and prints the dialog's id;
# the caller confirms with `xdo key Return` and waits for it to go.
type_into_file_dialog() {
  local dialog
  dialog=$(wait_window "Save|Open|Сохран|Открыт|Load" 50) || fail "no file dialog"
  # Qt's own dialog gives its name field the focus once it is fully up.
  sleep 0.6
  xdo windowfocus --sync "$dialog" 2>/dev/null
  sleep 0.2
  xdo type --delay 20 "$1" >/dev/null
  sleep 0.2
  echo "$dialog"
}
