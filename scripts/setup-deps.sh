#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the data builder and the manual pages
# need (scdoc makes the pages; man, groff and col render and check them; lintian checks the
# Debian package). zip and unzip serve the NASR benchmark (bench/databuild_nasr_bench.sh);
# CPack's Debian generator runs file. libcurl fetches the internet briefing (ca-certificates
# for its HTTPS); gpsbabel and xmllint (libxml2-utils) read back the exported routes in the
# tests.
# Only missing packages are installed, so a second run costs nothing.
set -euo pipefail

packages=(
  cmake g++ clang make pkg-config dpkg-dev
  libgtest-dev libgmock-dev libbenchmark-dev libclang-rt-14-dev
  libncurses-dev libvterm-dev tmux
  libsqlite3-dev zlib1g-dev libarchive-dev libcurl4-openssl-dev ca-certificates
  libcairo2-dev fonts-dejavu-core poppler-utils libpng-dev hershey-fonts-data console-data
  libsixel-dev
  nodejs procps
  libsdl2-dev xvfb xdotool x11-apps xterm
  scdoc man-db groff-base bsdextrautils lintian
  clang-format git
  zip unzip file
  gpsbabel libxml2-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Some Node.js builds carry npm themselves and conflict with Debian's npm package.
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
