#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_ttf with FreeType and HarfBuzz, SDL2_mixer, SDL2_image,
# FriBidi, SQLite, zlib) from Debian's source packages with Emscripten, into a prefix under ~/.cache/coral-web.
# (ICU, whose data is cut to the game's locales, has a prefix of its own: tools/web_icu.sh.)
# Emscripten's own ports download their sources at build time, which an offline machine cannot do; Debian's
# sources are the versions the native build already uses. The prefix is named after the source packages'
# versions, so a new version builds a new prefix and an unchanged one is reused as it is.
# Prints the prefix's path as its last line.
set -euo pipefail

cache="${CORAL_WEB_CACHE:-$HOME/.cache/coral-web}"
jobs="${CORAL_WEB_JOBS:-6}"
packages=(libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image freetype harfbuzz fribidi sqlite3 zlib)
export NODE_PATH=/usr/share/nodejs

here="$(cd "$(dirname "$0")" && pwd)"
. "$here/web_sources.sh"
key=""
for p in "${packages[@]}"; do
  v="$(version_of "$p")"
  [ -n "$v" ] || { echo "web_deps: no source package '$p' in $apt_dir/etc/sources.list" >&2; exit 1; }
  key+="$p=$v;"
done
# The first line of the version, read with sed rather than head: head leaves before emcc has written the rest,
# and emcc, cut off, fails the line under pipefail without a word.
key+="emcc=$(emcc --version 2>/dev/null | sed -n 1p);"
# And how they are built: a change to this script builds them anew.
key+="script=$(cat "$0" "$here/web_sources.sh" | sha256sum | cut -c1-16)"
start_prefix prefix "$key"
echo "web_deps: building the libraries into $prefix (takes a few minutes)" >&2
for p in "${packages[@]}"; do unpack_source "$p" "$work/$p"; done

flags="-O2"
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF
              -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags")
cmake_build() {  # name source-dir cmake-args...
  local name="$1" src="$2"
  shift 2
  emcmake cmake -S "$src" -B "$work/$name-build" "${cmake_common[@]}" "$@" > "$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log" >&2; exit 1; }
  cmake --build "$work/$name-build" -j"$jobs" >> "$work/$name.log" 2>&1 && cmake --install "$work/$name-build" >> "$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log" >&2; exit 1; }
  echo "web_deps: $name done" >&2
}

(cd "$work/zlib" && CFLAGS="$flags" emconfigure ./configure --static --prefix="$prefix" > "$work/zlib.log" 2>&1 &&
 emmake make -j"$jobs" install >> "$work/zlib.log" 2>&1) || { tail -30 "$work/zlib.log" >&2; exit 1; }
echo "web_deps: zlib done" >&2
cmake_build sdl2 "$work/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
# FreeType reads compressed fonts with the zlib above, not its own copy (two copies would collide).
cmake_build freetype "$work/freetype" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# HarfBuzz's own locking needs threads the page does not have.
cmake_build harfbuzz "$work/harfbuzz" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
  -DCMAKE_CXX_FLAGS="$flags -DHB_NO_MT" -DCMAKE_C_FLAGS="$flags -DHB_NO_MT"
cmake_build sdl2_ttf "$work/libsdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_INSTALL=ON
# The game hands the mixer raw samples: no decoder is needed but WAVE, the mixer's own.
cmake_build sdl2_mixer "$work/libsdl2-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_INSTALL=ON

# The image library's own decoders and PNG writer (stb_image, miniz): the page decodes no other format.
cmake_build sdl2_image "$work/libsdl2-image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_INSTALL=ON

# FriBidi's config.sub does not know Emscripten; the 32-bit Linux triple describes its target as far as
# FriBidi cares.
(cd "$work/fribidi" && emconfigure ./configure --host=i686-pc-linux-gnu --prefix="$prefix" --disable-shared \
   --enable-static --disable-docs CFLAGS="$flags" > "$work/fribidi.log" 2>&1 &&
 emmake make -C lib -j"$jobs" install >> "$work/fribidi.log" 2>&1 &&
 emmake make -j1 install-pkgconfigDATA >> "$work/fribidi.log" 2>&1) || { tail -30 "$work/fribidi.log" >&2; exit 1; }
echo "web_deps: fribidi done" >&2

# SQLite's single-file form is generated from the package's tree (with tclsh) and compiled as it is; the page
# has one thread, so SQLite needs no locking of its own.
(cd "$work/sqlite3" && ./configure > "$work/sqlite3.log" 2>&1 && make -j"$jobs" sqlite3.c >> "$work/sqlite3.log" 2>&1 &&
 emcc $flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o >> "$work/sqlite3.log" 2>&1 &&
 emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$prefix/include/") ||
  { tail -30 "$work/sqlite3.log" >&2; exit 1; }
echo "web_deps: sqlite3 done" >&2

printf '%s\n' "$key" > "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
