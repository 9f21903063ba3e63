#!/usr/bin/env bash
# Builds the game for a web browser and serves the page on this machine:
#
#   tools/web.sh [build|serve|all] [--port N]      (default: all, port 8080)
#
# The libraries come from Debian's source packages, built once into ~/.cache/coral-web (tools/web_deps.sh;
# ICU, its data cut to the game's locales, tools/web_icu.sh); the fonts are the installed Noto faces cut to
# the game's characters (tools/web_fonts.sh, which needs the native game: build/coral, built here when
# missing). The page is in build-web/page/.
set -Eeuo pipefail
# A step that fails says which one it was: a script or a substitution that ends without a word of its own
# (its errors sent to /dev/null, or the process killed) otherwise leaves a failed build with no output at all.
trap 'echo "web: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
here="$(cd "$(dirname "$0")/.." && pwd)"
what="all"
port=8080
while (($#)); do
  case "$1" in
    build|serve|all) what="$1" ;;
    --port) port="${2:?--port needs a number}"; shift ;;
    *) echo "usage: tools/web.sh [build|serve|all] [--port N]" >&2; exit 2 ;;
  esac
  shift
done
export NODE_PATH=/usr/share/nodejs
# Compile results are shared between clones of the repository (CI builds a fresh one each time).
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
jobs="${CORAL_WEB_JOBS:-6}"
native="${CORAL_NATIVE_BUILD:-$here/build}"
out="${CORAL_WEB_BUILD:-$here/build-web}"

build() {
  command -v emcc >/dev/null || { echo "web: emcc is missing (tools/setup.sh installs emscripten)" >&2; exit 1; }
  prefix="$("$here/tools/web_deps.sh" | tail -1)"
  icu="$("$here/tools/web_icu.sh" | tail -1)"
  if [ ! -x "$native/coral" ]; then
    cmake -S "$here" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$native" --target coral -j"$jobs"
  fi
  local fonts="$out/fonts"
  # The fonts follow the texts: cut again whenever the native game is newer than them.
  if [ ! -f "$fonts/characters.txt" ] || [ "$native/coral" -nt "$fonts/characters.txt" ]; then
    rm -rf "$fonts"
    "$here/tools/web_fonts.sh" "$native/coral" "$fonts"
  fi
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  emcmake cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
    -DCORAL_WEB_PREFIX="$prefix" -DCORAL_WEB_ICU="$icu" -DCORAL_WEB_FONTS="$fonts" >/dev/null
  cmake --build "$out" --target coral minimal_sdl_page -j"$jobs"
  local page="$out/page"
  mkdir -p "$page/minimal"
  cp "$out/coral.js" "$out/coral.wasm" "$out/coral.data" "$here/web/index.html" "$here/web/coral_page.js" "$page/"
  # The least SDL page, which tools/bench.sh measures the game's first frame against.
  cp "$out/minimal/minimal_sdl_page.js" "$out/minimal/minimal_sdl_page.wasm" "$page/minimal/"
  cp "$here/web/minimal.html" "$page/minimal/index.html"
  # The loading bar's sizes (the bytes the page will read, after the transfer's compression is undone).
  python3 - "$page" <<'PY'
import json, os, sys
page = sys.argv[1]
json.dump({f: os.path.getsize(os.path.join(page, f)) for f in ("coral.js", "coral.wasm", "coral.data")},
          open(os.path.join(page, "coral_files.json"), "w"))
PY
  echo "web: the page is in $page"
}

serve() {
  echo "web: serving $out/page on http://127.0.0.1:$port/ (Ctrl+C ends it)"
  exec python3 "$here/tools/web_serve.py" "$out/page" "$port"
}

case "$what" in
  build) build ;;
  serve) serve ;;
  all) build; serve ;;
esac
