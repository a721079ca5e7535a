#!/usr/bin/env bash
# Drives the real program in a real X server with the keyboard alone, no mouse event at all:
# the splash, two new planets, a mass raised by a held key, run and pause, saving under a new
# name, refusing to overwrite it, a new system, loading the file back, and quitting.
# Usage: run_e2e_keys.sh <path to orbivex2> <work folder>
set -u
program=$(readlink -f "$1")
work=$2
rm -rf "$work" && mkdir -p "$work"
log() { echo "e2e-keys: $*"; }
fail() { echo "e2e-keys: FAIL: $*"; exit 1; }

. "$(dirname "$(readlink -f "$0")")/../../scripts/xvfb-harness.sh"
xvfb_start 141 190 "$work/xvfb.log"

# No mouse at all: the harness's click is refused here, and the pointer, left where the server
# put it, must be there still at the end.
click() { fail "a mouse click asked for in the keyboard-only session"; }
pointer() { xdo getmouselocation | cut -d' ' -f1,2; }
pointer_before=$(pointer)

key() { # window keys...: gives the window the focus and presses the keys
  local window=$1
  shift
  xdo windowfocus --sync "$window" 2>/dev/null
  xdo key --clearmodifiers "$@"
  sleep 0.2
}
save_as() { # step path: Ctrl+S on the main window, the path typed into the dialog
  local dialog
  key "$main" ctrl+s
  dialog=$(type_into_file_dialog "$2") || fail "no save dialog ($1)"
  xdo key Return
  echo "$dialog"
}

cd "$(dirname "$program")" || fail "no start folder"
LANGUAGE= LC_ALL=C.UTF-8 XDG_CONFIG_HOME="$work/config" "$program" >"$work/program.log" 2>&1 &
app=$!
splash=$(wait_window "^Form4$" 100) || fail "the splash window did not appear"
key "$splash" space
is_visible "$splash" || fail "Space closed the splash at once"
key "$splash" Return
wait_gone "$splash" || fail "Return did not close the splash"
main=$(wait_window "^Orbivex - 2\.$" 100) || fail "the main window did not appear"
sleep 0.3
log "splash closed with Space and Return"

for i in 1 2; do
  key "$main" ctrl+Next
  answer_question
  log "planet $i created with Ctrl+PgDown"
done

first="$work/keys.orv"
second="$work/keys again.orv"
dialog=$(save_as before "$work/before.orv")
wait_gone "$dialog" || fail "the save dialog stayed open"
wait_file "$work/before.orv" || fail "Ctrl+S saved nothing"
planets=$(sed -n 5p "$work/before.orv" | tr -d '\r')
[ "$planets" = 2 ] || fail "the saved system holds $planets planets, not 2"
log "saved with Ctrl+S: the sun and two planets"

# The window gives its first control, the type button, the focus; eight Tabs go through the
# name, previous, next, orbit, year and mass fields and Mass down to Mass up. Space held there
# holds the arrow: the mass grows while it is down.
xdo windowfocus --sync "$main" 2>/dev/null
for _ in $(seq 8); do xdo key --clearmodifiers Tab; sleep 0.05; done
xdo keydown space
sleep 0.6
xdo keyup space
sleep 0.2
log "Space held on Mass up"
dialog=$(save_as held "$first")
wait_gone "$dialog" || fail "the save dialog stayed open"
wait_file "$first" || fail "the file was not saved"
changed=$(diff <(tr -d '\r' <"$work/before.orv") <(tr -d '\r' <"$first") | grep -c '^>')
[ "$changed" = 1 ] || fail "the held key changed $changed lines of the file, not the mass alone"
mass_before=$(diff <(tr -d '\r' <"$work/before.orv") <(tr -d '\r' <"$first") | sed -n 's/^< //p')
mass_after=$(diff <(tr -d '\r' <"$work/before.orv") <(tr -d '\r' <"$first") | sed -n 's/^> //p')
awk -v a="$mass_before" -v b="$mass_after" 'BEGIN { exit !(b + 0 > a + 0) }' ||
  fail "the held key did not raise the mass ($mass_before to $mass_after)"
log "the held key raised the mass from $mass_before to $mass_after kg, the file's one changed line"

key "$main" ctrl+r
sleep 0.5
key "$main" ctrl+r
log "run and pause with Ctrl+R"
key "$main" ctrl+d
disk=$(wait_window "^Disk options$" 50) || fail "Ctrl+D did not open the Disk options window"
key "$disk" h
help=$(wait_window "^Окно помоши/об авторе\.$" 50) || fail "H did not open the help"
key "$help" Escape
wait_gone "$help" || fail "Escape did not close the help"
key "$disk" Escape
wait_gone "$disk" || fail "Escape did not close the Disk options window"
log "Disk options with Ctrl+D, its help with H, both closed with Escape"
dialog=$(save_as paused "$first")
wait_gone "$dialog" || fail "the save dialog stayed open"
question=$(wait_window "^Orbivex - 2$" 50) || fail "saving over the file did not ask"
cp "$first" "$work/kept.orv"
xdo windowfocus --sync "$question" 2>/dev/null
xdo key --clearmodifiers Escape
wait_gone "$question" || fail "Escape did not answer the question"
again=$(wait_window "Save|Сохран" 50) || fail "No did not bring the save dialog back"
xdo windowfocus --sync "$again" 2>/dev/null
sleep 0.3
xdo key --clearmodifiers Escape
wait_gone "$again" || fail "Escape did not close the save dialog"
cmp -s "$first" "$work/kept.orv" || fail "the refused save changed the file"
log "saving over the file asked; No and Escape left it as it was"

key "$main" ctrl+n
answer_question
log "a new system with Ctrl+N"
key "$main" ctrl+o
dialog=$(type_into_file_dialog "$first") || fail "no open dialog"
xdo key Return
wait_gone "$dialog" || fail "the open dialog stayed open"
dialog=$(save_as again "$second")
wait_gone "$dialog" || fail "the save dialog stayed open"
wait_file "$second" || fail "the file was not saved after loading"
cmp -s "$first" "$second" || fail "the file saved after loading differs"
log "loaded with Ctrl+O and saved again: byte-identical"

pointer_after=$(pointer)
[ "$pointer_before" = "$pointer_after" ] ||
  fail "the pointer moved from $pointer_before to $pointer_after"
key "$main" ctrl+q
answer_question
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end after Ctrl+Q"
wait "$app"
status=$?
app=""
[ "$status" = 0 ] || fail "the program ended with status $status"
log "quit with Ctrl+Q: ended with status 0; the pointer never moved ($pointer_after)"
echo "e2e-keys: 1 passed, 0 failed"
