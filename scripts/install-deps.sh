#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with. Idempotent:
# a package already present is skipped, so a second run does nothing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config clang-14 libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libxcb-shm0-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  xvfb xauth xdotool imagemagick x11-apps x11-utils
  fonts-dejavu-core fonts-liberation
  desktop-file-utils appstream
  dpkg-dev lintian
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
