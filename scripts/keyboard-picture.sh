#!/usr/bin/env bash
# Draws docs/keyboard.png: the main window worked from the keyboard, with the dotted focus
# frame on the Mass up arrow (reached with Tab) and the Year field's tooltip, which says the
# value in words. The program runs in a private X server (Xvfb); only the tooltip needs the
# pointer, which rests on the field.
# Usage: keyboard-picture.sh [picture file [build folder]]
set -u
cd "$(dirname "$0")/.."
root=$(pwd)
absolute() { case $1 in /*) echo "$1" ;; *) echo "$root/$1" ;; esac; }
build=$(absolute "${2:-build}")
shot=$(absolute "${1:-docs/keyboard.png}")
log() { echo "keyboard-picture: $*"; }
fail() { echo "keyboard-picture: $*" >&2; exit 1; }
[ -x "$build/orbivex2" ] || fail "$build/orbivex2 is missing: build the program first"

. "$root/scripts/xvfb-harness.sh"
xvfb_start 161 200
work=$(mktemp -d)
cd "$build"
LANGUAGE= LC_ALL=C.UTF-8 XDG_CONFIG_HOME="$work" ./orbivex2 >/dev/null 2>&1 &
app=$!
splash=$(wait_window "^Form4$" 150) || fail "the splash window did not appear"
press_return "$splash"
sleep 0.3
press_return "$splash"
wait_gone "$splash" || fail "the splash window did not close"
main=$(wait_window "^Orbivex - 2\.$" 100) || fail "the main window did not appear"
sleep 0.3
xdo windowfocus --sync "$main" 2>/dev/null
xdo key --clearmodifiers ctrl+Next
answer_question
log "a planet made with Ctrl+PgDown"
# From the type button, eight Tabs reach Mass up.
xdo windowfocus --sync "$main" 2>/dev/null
for _ in $(seq 8); do xdo key --clearmodifiers Tab; sleep 0.05; done
# The pointer on the Year field until its tooltip shows.
xdo mousemove --window "$main" 200 139
sleep 0.3
xdo mousemove --window "$main" 201 139
sleep 1.5
eval "$(xdo getwindowgeometry --shell "$main")"
mkdir -p "$(dirname "$shot")"
timeout 10 import -window root -crop "${WIDTH}x$((HEIGHT / 2))+$X+$Y" +repage "$shot" 2>/dev/null ||
  fail "the screenshot failed"
log "saved $shot"
rm -rf "$work"
