#!/usr/bin/env bash
# Builds ICU for the web build from Debian's source package into a prefix under ~/.cache/coral-web: its common
# and i18n libraries compiled with Emscripten, and its data cut to what tools/web_icu_data.txt keeps (the
# game's locales, line breaking), compiled into a static data library so the page needs no data file.
# The package ships its data prebuilt (no sources to filter), so the data is cut with the package's own
# icupkg, built natively first together with genccode, which turns the cut data into C.
# The prefix is named after the package's version, this script and the data list; prints its path last.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
cache="${CORAL_WEB_CACHE:-$HOME/.cache/coral-web}"
jobs="${CORAL_WEB_JOBS:-6}"
export NODE_PATH=/usr/share/nodejs
. "$here/web_sources.sh"

version="$(version_of icu)"
[ -n "$version" ] || { echo "web_icu: no source package 'icu' in $apt_dir/etc/sources.list" >&2; exit 1; }
list="$here/web_icu_data.txt"
# The first line of the version, read with sed rather than head: head leaves before emcc has written the rest,
# and emcc, cut off, fails the line under pipefail without a word.
key="icu=$version;emcc=$(emcc --version 2>/dev/null | sed -n 1p);"
key+="script=$(cat "$0" "$here/web_sources.sh" "$list" | sha256sum | cut -c1-16)"
start_prefix icu "$key"
echo "web_icu: building ICU $version into $prefix (takes a few minutes)" >&2
mkdir -p "$work/native" "$work/web" "$work/data"
unpack_source icu "$work/icu"
src="$work/icu/source"
step() {  # name command...: its output goes to a log, shown when it fails
  local name="$1"
  shift
  "$@" >> "$work/$name.log" 2>&1 || { tail -30 "$work/$name.log" >&2; exit 1; }
}
cc=gcc cxx=g++
command -v ccache >/dev/null && cc="ccache gcc" cxx="ccache g++"

# The native tools.
(cd "$work/native" && step native env CC="$cc" CXX="$cxx" "$src/configure" --disable-shared --enable-static --disable-tests \
   --disable-samples --disable-extras --disable-icuio --disable-layoutex)
step native make -C "$work/native" -j"$jobs"
echo "web_icu: native tools done" >&2

# The data: every item the list names, nothing else. Items that name others the game never asks for (the
# root break rules name the word and sentence rules too) are let go.
bin="$work/native/bin"
full="$(ls "$src/data/in/"icudt*l.dat)"
name="$(basename "$full" .dat)"                          # icudt72l
"$bin/icupkg" -l "$full" | sort > "$work/data/all.txt"
grep -v '^#' "$list" | grep . > "$work/data/patterns.txt"
grep -E -f "$work/data/patterns.txt" "$work/data/all.txt" > "$work/data/keep.txt" || true
grep -v -x -F -f "$work/data/keep.txt" "$work/data/all.txt" > "$work/data/drop.txt"
step data "$bin/icupkg" --ignore-deps -r "$work/data/drop.txt" "$full" "$work/data/$name.dat"
# The C array is named after the file; the common library looks for icudt72_dat (no endianness letter).
entry="${name%l}"
mkdir -p "$work/data/c"
cp "$work/data/$name.dat" "$work/data/c/$entry.dat"
step data "$bin/genccode" -d "$work/data/c" "$work/data/c/$entry.dat"
step data emcc -O2 -I"$src/common" -c "$work/data/c/${entry}_dat.c" -o "$work/data/c/${entry}_dat.o"
step data emar rcs "$prefix/lib/libicudata.a" "$work/data/c/${entry}_dat.o"
echo "web_icu: data done ($(wc -l < "$work/data/keep.txt") items, $(stat -c %s "$work/data/$name.dat") bytes)" >&2

# The libraries. ICU's config.sub does not know Emscripten; the 32-bit Linux triple describes its target as
# far as ICU cares. The page has one thread.
(cd "$work/web" && step web emconfigure "$src/configure" --host=i686-pc-linux-gnu --with-cross-build="$work/native" \
   --prefix="$prefix" --disable-shared --enable-static --disable-tools --disable-tests --disable-samples \
   --disable-extras --disable-icuio --disable-layoutex --with-data-packaging=archive \
   CFLAGS="-O2" CXXFLAGS="-O2")
mkdir -p "$work/web/lib" "$work/web/bin"
for part in common i18n; do
  step web emmake make -C "$work/web/$part" -j"$jobs"
  step web emmake make -C "$work/web/$part" install
done
echo "web_icu: libraries done" >&2

printf '%s\n' "$key" > "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
