#!/usr/bin/env bash
# Builds the Debian package from the build and checks what a Debian user receives: the control
# fields, the files (those cmake --install lays out under /usr, owned by root, with the usual
# modes), lintian's verdict, and the program unpacked into a scratch root answering --version.
# Usage: check_package.sh <cpack> <build folder> <work folder> <version> <application id>
set -u
cpack=$1 build=$2 work=$3 version=$4 id=$5
fail() { echo "package: FAIL: $*"; exit 1; }
log() { echo "package: $*"; }
for tool in dpkg dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || {
    echo "package: $tool is not installed (scripts/install-deps.sh installs it): skipped"
    exit 77
  }
done
rm -rf "$work" && mkdir -p "$work"

# --- the package ----------------------------------------------------------------------------
arch=$(dpkg --print-architecture)
deb=$work/orbivex2_${version}_${arch}.deb
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  fail "cpack failed"
}
[ -f "$deb" ] || fail "no $(basename "$deb") (made: $(cd "$work" && ls ./*.deb 2>/dev/null))"
log "built $(basename "$deb")"

# --- control fields ---------------------------------------------------------------------------
field() { dpkg-deb --field "$deb" "$1"; }
expect_field() {
  [ "$(field "$1")" = "$2" ] || fail "$1 is '$(field "$1")', not '$2'"
}
expect_field Package orbivex2
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Section science
expect_field Priority optional
field Maintainer | grep -Eq '^[^<>]+ <[^@<> ]+@[^@<> ]+>$' || fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
depends=$(field Depends)
for dependency in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc\\+\\+6 \
                  qt6-qpa-plugins fonts-dejavu-core fonts-liberation; do
  grep -Eq "(^|, )$dependency( \\(|,|$)" <<<"$depends" || fail "Depends lacks $dependency: $depends"
done
field Recommends | grep -q 'qt6-translations-l10n' ||
  fail "Recommends lacks qt6-translations-l10n: $(field Recommends)"
description=$(field Description)
summary=$(head -n 1 <<<"$description")
[ -n "$summary" ] && [ ${#summary} -le 80 ] || fail "the description's first line '$summary'"
[ "$(wc -l <<<"$description")" -ge 4 ] || fail "the description has no paragraph: $description"
field Homepage | grep -q . && fail "a Homepage field"
log "control: $(field Package) $(field Version) $(field Architecture), Depends: $depends"

# --- contents -----------------------------------------------------------------------------------
# Each line of the listing: mode, owner, size, date, time, path (which may hold spaces).
dpkg-deb --contents "$deb" >"$work/contents.txt" || fail "dpkg-deb --contents"
sed -E 's/^(\S+) +(\S+) +\S+ +\S+ +\S+ +/\1 \2 /' "$work/contents.txt" >"$work/entries.txt"
while read -r mode owner path; do
  case $path in
    ./ | ./usr/*) ;;
    *) fail "$path lies outside /usr" ;;
  esac
  [ "$owner" = root/root ] || fail "$path belongs to $owner"
  case $mode in
    d*) want=drwxr-xr-x ;;
    *) [ "$path" = ./usr/bin/orbivex2 ] && want=-rwxr-xr-x || want=-rw-r--r-- ;;
  esac
  [ "$mode" = "$want" ] || fail "$path has mode $mode, not $want"
done <"$work/entries.txt"
sed -n 's|^-\S* \S* \./||p' "$work/entries.txt" | sort >"$work/package-files.txt"

# The same files as an installation to /usr.
DESTDIR=$work/reference "$(dirname "$cpack")/cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  fail "cmake --install (reference) failed: $(cat "$work/install.log")"
(cd "$work/reference" && find . -type f | sed 's|^\./||' | sort) >"$work/install-files.txt"
diff -u "$work/install-files.txt" "$work/package-files.txt" >"$work/files.diff" ||
  fail "the package's files differ from cmake --install's: $(cat "$work/files.diff")"
for f in usr/bin/orbivex2 usr/share/man/man1/orbivex2.1.gz usr/share/doc/orbivex2/copyright \
         usr/share/doc/orbivex2/changelog.gz usr/share/applications/$id.desktop \
         usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/256x256/apps/$id.png \
         "usr/share/orbivex2/Saved/Solar system.orv"; do
  grep -qxF "$f" "$work/package-files.txt" || fail "$f is not in the package"
done
log "contents: $(wc -l <"$work/package-files.txt") files, all under /usr, as cmake --install lays them out"

# --- lintian --------------------------------------------------------------------------------------
lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1
lintian_status=$?
cat "$work/lintian.txt"
[ $lintian_status = 0 ] || fail "lintian reports errors or warnings (status $lintian_status)"
grep -Eq '^[EW]: ' "$work/lintian.txt" && fail "lintian reports errors or warnings"
log "lintian: no error, no warning"

# --- the unpacked package -----------------------------------------------------------------------
root=$work/root
dpkg -x "$deb" "$root" || fail "dpkg -x"
program=$root/usr/bin/orbivex2
readelf -S "$program" | grep -Eq '\.(symtab|debug_info)\b' && fail "the program is not stripped"
zcat "$root/usr/share/doc/orbivex2/changelog.gz" | head -n 1 | grep -qF "orbivex2 ($version) " ||
  fail "the changelog's newest entry is not $version"
zcat "$root/usr/share/man/man1/orbivex2.1.gz" | grep -q "^\\.TH ORBIVEX2 1 .*\"orbivex2 $version\"" ||
  fail "the manual page does not name version $version"
grep -qx 'Exec="/usr/bin/orbivex2"' "$root/usr/share/applications/$id.desktop" ||
  fail "the menu entry does not start /usr/bin/orbivex2"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) ||
  fail "the unpacked program's --version failed"
[ "$(head -n 1 <<<"$answer")" = "orbivex2 $version" ] || fail "--version says '$answer'"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help | grep -q '^Usage: orbivex2' ||
  fail "the unpacked program's --help"
log "the unpacked program answers: $(head -n 1 <<<"$answer")"
echo "package: 1 passed, 0 failed"
