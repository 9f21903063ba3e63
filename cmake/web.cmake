# The browser's build of the game: the same sources, compiled by Emscripten against the libraries
# tools/web_deps.sh builds into CORAL_WEB_PREFIX, linked into a page's script, WebAssembly and data files.
# The page itself (web/) loads them. tools/web.sh configures this.
set(CORAL_WEB_PREFIX "" CACHE PATH "The libraries built for the web (tools/web_deps.sh prints it)")
if(NOT IS_DIRECTORY "${CORAL_WEB_PREFIX}/lib")
  message(FATAL_ERROR "CORAL_WEB_PREFIX must name the libraries built for the web (run tools/web.sh), not '${CORAL_WEB_PREFIX}'")
endif()
set(CORAL_WEB_ICU "" CACHE PATH "ICU built for the web, its data cut to the game's locales (tools/web_icu.sh prints it)")
if(NOT EXISTS "${CORAL_WEB_ICU}/lib/libicuuc.a")
  message(FATAL_ERROR "CORAL_WEB_ICU must name ICU built for the web (run tools/web.sh), not '${CORAL_WEB_ICU}'")
endif()
set(CORAL_WEB_FONTS "" CACHE PATH "The page's fonts, cut to the game's characters (tools/web_fonts.sh)")

# Exceptions stay on: the game reports bad stored data and host messages through them.
add_compile_options(-fexceptions)
# Its library has coroutines only under their draft's name (platform/compat.h), which the compiler warns of.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# The libraries, under the names the native build finds them by, linked by their files: a bare -lSDL2_mixer
# would mean Emscripten's port, which is downloaded at build time.
function(coral_web_library name)
  cmake_parse_arguments(lib "" "" "FILES;INCLUDES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM lib_FILES PREPEND "${CORAL_WEB_PREFIX}/lib/")
  list(TRANSFORM lib_INCLUDES PREPEND "${CORAL_WEB_PREFIX}/include")
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${lib_FILES}" INTERFACE_INCLUDE_DIRECTORIES "${lib_INCLUDES}")
endfunction()
coral_web_library(SQLite::SQLite3 FILES libsqlite3.a INCLUDES /)
coral_web_library(ZLIB::ZLIB FILES libz.a INCLUDES /)
coral_web_library(PkgConfig::FRIBIDI FILES libfribidi.a INCLUDES / /fribidi)
# The SDL headers come first: Emscripten's own include folder has SDL 1's, which a missing SDL2 header
# would silently fall back to.
coral_web_library(PkgConfig::SDL2 FILES libSDL2_ttf.a libSDL2_mixer.a libharfbuzz.a libfreetype.a libSDL2.a INCLUDES /SDL2 / /freetype2)
# ICU's data is a library of its own (libicudata.a), which the common library reads.
foreach(part uc i18n)
  add_library(ICU::${part} INTERFACE IMPORTED GLOBAL)
endforeach()
set_target_properties(ICU::uc PROPERTIES INTERFACE_LINK_LIBRARIES "${CORAL_WEB_ICU}/lib/libicuuc.a;${CORAL_WEB_ICU}/lib/libicudata.a"
                      INTERFACE_INCLUDE_DIRECTORIES "${CORAL_WEB_ICU}/include")
set_target_properties(ICU::i18n PROPERTIES INTERFACE_LINK_LIBRARIES "${CORAL_WEB_ICU}/lib/libicui18n.a;ICU::uc")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
find_path(CORAL_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Only its folder, not all of /usr/include, where the desktop's system headers would shadow Emscripten's.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/json-include)
file(CREATE_LINK ${CORAL_JSON_INCLUDE}/nlohmann ${CMAKE_BINARY_DIR}/json-include/nlohmann SYMBOLIC)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/json-include)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
set(SDL2_ON_DEMAND_INCLUDE_DIRS "")

# The page's files are in its own file system: the content at /assets, the fonts at /fonts.
set(CORAL_ASSET_DIR "/assets")
set(CORAL_WITH_JNI OFF)

# The page's own pieces of the platform stand in for the desktop's: the browser's frame loop and page
# calls, the page's fonts for fontconfig's.
function(coral_web_game_sources sources)
  set(game ${${sources}})
  list(REMOVE_ITEM game ${CMAKE_SOURCE_DIR}/platform/main_loop.cpp ${CMAKE_SOURCE_DIR}/platform/page.cpp)
  file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.cpp)
  set(${sources} ${game} ${web_sources} PARENT_SCOPE)
endfunction()
function(coral_web_sdl_sources sources)
  set(sdl ${${sources}})
  list(REMOVE_ITEM sdl ${CMAKE_SOURCE_DIR}/platform/sdl/sdl_font_files.cpp)
  set(${sources} ${sdl} PARENT_SCOPE)
endfunction()

# How every program of the page is linked.
function(coral_web_link_options target)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,ENV,UTF8ToString,ccall
    # SDL's audio asks for these by name at run time; the linker keeps only what code names.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json"
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2)
endfunction()
# In a file: their names begin with a '$', which no quoting carries through CMake and the shell alike.
file(WRITE ${CMAKE_BINARY_DIR}/library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")

# The game's program as the page's script (coral.js) with its WebAssembly and its data file. Emscripten's
# own HTML output is not used (it fails at -O2 here); web/index.html is the page, tools/web.sh puts them together.
function(coral_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  set(data "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
  if(CORAL_WEB_FONTS)
    list(APPEND data "SHELL:--preload-file ${CORAL_WEB_FONTS}@/fonts")
  endif()
  coral_web_link_options(${target})
  target_link_options(${target} PRIVATE
    # The page's tests read the game's state and how it writes money; the hidden input element hands over what a phone's keyboard typed.
    -sEXPORTED_FUNCTIONS=_main,_coral_state_json,_coral_text_rules,_coral_stored_text,_coral_typed_text,_coral_composition,_coral_backspace
    ${data})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/assets)
endfunction()

# The least SDL program that shows a frame, built the same way: the page's first frame is measured against it
# (tools/bench_web.js).
add_executable(minimal_sdl_page ${CMAKE_SOURCE_DIR}/bench/minimal_sdl/window_frame.cpp)
target_link_libraries(minimal_sdl_page PRIVATE PkgConfig::SDL2)
set_target_properties(minimal_sdl_page PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/minimal)
coral_web_link_options(minimal_sdl_page)
