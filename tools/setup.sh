#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only those that are missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libsqlite3-dev sqlite3 nlohmann-json3-dev libfribidi-dev libfontconfig-dev zlib1g-dev libicu-dev
  fonts-noto-core fonts-noto-cjk
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool
  clang libclang-rt-14-dev
  openjdk-17-jdk-headless
  # The web build (tools/web.sh): the compiler, the source packages' tools, the font subsetter, the browser
  # its test drives, and the picture comparison of that test.
  emscripten nodejs npm dpkg-dev tcl fonttools fontconfig chromium python3-pil
)
missing=()
# Node.js from elsewhere (a machine with NodeSource's nodejs, which brings its own npm and conflicts with
# Debian's) serves as well: a command already on the PATH is not installed again.
declare -A command_of=([nodejs]=node [npm]=npm)
for p in "${packages[@]}"; do
  if [ -n "${command_of[$p]:-}" ] && command -v "${command_of[$p]}" >/dev/null 2>&1; then continue; fi
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
# The browser test drives Debian's chromium through puppeteer-core from npm (no browser download), kept in
# the web build's cache, outside the repository.
web_node="${CORAL_WEB_CACHE:-$HOME/.cache/coral-web}/node"
if [ ! -d "$web_node/node_modules/puppeteer-core" ]; then
  mkdir -p "$web_node"
  PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$web_node" --no-audit --no-fund puppeteer-core@24.10.0
fi
