# The game's web page, built with Emscripten and played in headless Chromium (tests/web/browser_test.js),
# when the machine has the tools for it (tools/setup.sh installs them). The page is built by a test of its
# own, which the browser test needs: the build of the desktop game stays free of Emscripten. Both are in the
# slow lane: the page's build alone takes a minute.
find_program(CORAL_EMCC emcc)
find_program(CORAL_NODE node)
find_program(CORAL_CHROMIUM NAMES chromium chromium-browser)
set(CORAL_WEB_NODE_MODULES "$ENV{HOME}/.cache/coral-web/node/node_modules" CACHE PATH "Where npm put puppeteer-core")
set(web_build ${CMAKE_BINARY_DIR}/web)
if(CORAL_EMCC AND CORAL_NODE AND CORAL_CHROMIUM AND EXISTS ${CORAL_WEB_NODE_MODULES}/puppeteer-core AND NOT CORAL_SANITIZE)
  # One build at a time in the folder: the page's build uses as many jobs as the suite gives it.
  add_test(NAME WebPageBuild COMMAND ${CMAKE_COMMAND} -E env CORAL_NATIVE_BUILD=${CMAKE_BINARY_DIR} CORAL_WEB_BUILD=${web_build}
           CORAL_WEB_JOBS=4 ${CMAKE_SOURCE_DIR}/tools/web.sh build)
  set_tests_properties(WebPageBuild PROPERTIES TIMEOUT 1500 FIXTURES_SETUP web_page LABELS slow)
  add_test(NAME WebPageInBrowser COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${CORAL_WEB_NODE_MODULES}
           ${CORAL_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/web/browser_test.js ${web_build}/page $<TARGET_FILE:coral> ${web_build}/browser-test)
  set_tests_properties(WebPageInBrowser PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 FIXTURES_REQUIRED web_page LABELS slow)
else()
  add_test(NAME WebPageInBrowser COMMAND sh -c
           "echo 'WebPageInBrowser skipped: it needs emcc, node, chromium and puppeteer-core (tools/setup.sh) and runs outside the sanitizer build'; exit 77")
  set_tests_properties(WebPageInBrowser PROPERTIES SKIP_RETURN_CODE 77 LABELS slow)
endif()
