#!/usr/bin/env bash
# Installs what building and testing Karvelo needs on a Debian machine.
# Only missing packages are installed; a warm machine returns at once.
set -euo pipefail

packages=(cmake g++ googletest libgtest-dev libbenchmark-dev g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine64
          xvfb openbox
          xdotool imagemagick x11-apps x11-utils ffmpeg fonts-wine libstb-dev python3 clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
