#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a user's system receives.
# Usage: check_install.sh <cmake> <build folder> <work folder> <application id>
set -u
cmake=$1 build=$2 work=$3 id=$4
fail() { echo "install: FAIL: $*"; exit 1; }
log() { echo "install: $*"; }
rm -rf "$work" && mkdir -p "$work"
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  fail "cmake --install failed"
}
data=$prefix/share/orbivex2

# --- the tree -------------------------------------------------------------------------------
[ -x "$prefix/bin/orbivex2" ] || fail "bin/orbivex2 missing or not executable"
# The same files, byte for byte, the pictures of each language in their folders included.
for folder in Images Movie; do
  diff -r "$build/$folder" "$data/$folder" >/dev/null ||
    fail "share/orbivex2/$folder does not hold the build's $folder"
done
for code in en ru; do
  [ -f "$data/Images/$code/Panel.Bmp" ] || fail "the pictures in language '$code' are not installed"
done
examples=("Solar system.orv" "Inner planets.orv" "Crowded system.orv" "Twin planets.orv")
for f in "${examples[@]}"; do
  cmp -s "$build/Saved/$f" "$data/Saved/$f" || fail "example '$f' not installed"
done
[ -f "$data/LICENSE" ] || fail "LICENSE not installed"
[ -f "$prefix/share/man/man1/orbivex2.1.gz" ] || fail "the manual page is not installed"
zcat "$prefix/share/man/man1/orbivex2.1.gz" | grep -q '^\.SH OPTIONS' || fail "the manual page has no OPTIONS"
[ -f "$prefix/share/doc/orbivex2/copyright" ] || fail "share/doc/orbivex2/copyright not installed"
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "$id.desktop missing"
[ -f "$metainfo" ] || fail "$id.metainfo.xml missing"
grep -qx "Exec=\"$prefix/bin/orbivex2\"" "$desktop" || fail "the menu entry does not start $prefix/bin/orbivex2"
grep -qx "Categories=Education;Science;Astronomy;" "$desktop" || fail "wrong Categories"
for size in 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "icon ${size}x${size} missing"
  if command -v identify >/dev/null; then
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "icon $icon is not ${size}x${size}"
  fi
done
log "tree complete under $prefix"

# --- validators, where installed -----------------------------------------------------------
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
  log "desktop-file-validate: ok"
else
  log "desktop-file-validate not installed: skipped"
fi
if command -v appstreamcli >/dev/null; then
  # Pedantic: not even a notice may remain.
  appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/appstream.log")"
  grep -Eq '^[EWIP]: ' "$work/appstream.log" && fail "appstreamcli validate: $(cat "$work/appstream.log")"
  log "appstreamcli validate --pedantic: ok"
else
  log "appstreamcli not installed: skipped"
fi

# The translations travel inside the program.
LANGUAGE= LC_ALL=C.UTF-8 XDG_CONFIG_HOME=$work/home/config "$prefix/bin/orbivex2" --language=ru --help |
  grep -q '^Параметры:$' || fail "the installed program has no Russian translation"

# --- the installed program, started from another folder ------------------------------------
elsewhere=$work/elsewhere
mkdir -p "$elsewhere" "$work/home"
cd "$elsewhere" || fail "no scratch folder"
HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config \
  QT_QPA_PLATFORM=offscreen "$prefix/bin/orbivex2" >"$work/program.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null; wait 2>/dev/null' EXIT
want=$(readlink -f "$data")
moved=""
for _ in $(seq 100); do
  kill -0 "$app" 2>/dev/null || break
  [ "$(readlink -f "/proc/$app/cwd" 2>/dev/null)" = "$want" ] && { moved=1; break; }
  sleep 0.05
done
[ -n "$moved" ] || fail "the installed program did not move to $want (log: $(cat "$work/program.log"))"
sleep 1
kill -0 "$app" 2>/dev/null || fail "the installed program ended early (log: $(cat "$work/program.log"))"
log "the installed program runs in $want"
echo "install: 1 passed, 0 failed"
