# Checks of the Windows build as a Windows host sees it: the Windows host tool
# loads the bundle under wine64 (Debian's), in a fresh Wine prefix made in the
# build tree. Configure with -DQUARN_WINE_TESTS=ON (scripts/build-windows does)
# and run with scripts/test-windows.
if(NOT WIN32)
    message(FATAL_ERROR "QUARN_WINE_TESTS needs the Windows cross build (cmake/mingw-w64-x86_64.cmake)")
endif()

set(QUARN_WINEPREFIX "${CMAKE_BINARY_DIR}/wine/prefix")
# Wine links the prefix's Documents and application-data folders into $HOME:
# a home of its own keeps the tests off the user's real folders.
set(QUARN_WINE_HOME "${CMAKE_BINARY_DIR}/wine/home")
# No Mono or Gecko install prompts in a headless run; no debug chatter.
set(QUARN_WINE_ENV
    "WINEPREFIX=${QUARN_WINEPREFIX}"
    "HOME=${QUARN_WINE_HOME}"
    "WINEDEBUG=-all"
    "WINEDLLOVERRIDES=mscoree,mshtml=")

# Every Wine program runs on a virtual display of its own (cmake/wine-run.sh).
# The checks take turns (RESOURCE_LOCK): Wine helpers started by one check
# would otherwise keep another check's output open until the last one ends.
set(QUARN_WINE_RUN_IN_SESSION sh "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh")
set(QUARN_WINE_RUN xvfb-run -a ${QUARN_WINE_RUN_IN_SESSION})

function(quarn_wine_test name)
    set_tests_properties(${name} PROPERTIES
        FIXTURES_REQUIRED wine_prefix RESOURCE_LOCK wine ENVIRONMENT "${QUARN_WINE_ENV}" ${ARGN})
endfunction()

# A fresh prefix for every run: wineboot -i, then wait for the server so the
# registry is written before the checks start.
add_test(NAME wine.prefix
         COMMAND sh -c "rm -rf \"$1\" \"$2\" && mkdir -p \"$2\" && wineboot -i && wineserver -w"
                 sh "${QUARN_WINEPREFIX}" "${QUARN_WINE_HOME}")
set_tests_properties(wine.prefix PROPERTIES
    FIXTURES_SETUP wine_prefix TIMEOUT 300 ENVIRONMENT "${QUARN_WINE_ENV}")

# The bundle folder by its Windows name: Wine maps Z: to /, and JUCE takes
# forward slashes in a Windows path.
set(QUARN_WINE_BUNDLE "Z:$<GENEX_EVAL:$<TARGET_PROPERTY:QuarnLab_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>")

# The host checks, as on Linux (tests/tools/HostTests.cmake), but for
# "allocations": a Windows DLL linked statically has its own operator new,
# which the host's counting one does not replace, so there it would count
# only the host's side; the Linux run counts the plug-in's.
foreach(check info parameters state silence programs processing automation fuzz
              restore background-state program-sync parameter-threads prepare)
    add_test(NAME wine.host.${check}
             COMMAND ${QUARN_WINE_RUN} $<TARGET_FILE:quarn-host> ${check} "${QUARN_WINE_BUNDLE}")
    quarn_wine_test(wine.host.${check} TIMEOUT 300)
endforeach()

# The whole unit test suite, built for Windows, as one run under Wine: one
# Wine start instead of one per test case.
function(quarn_wine_add_unit_tests target)
    add_test(NAME wine.unit
             COMMAND ${QUARN_WINE_RUN} $<TARGET_FILE:${target}> --gtest_brief=1)
    quarn_wine_test(wine.unit TIMEOUT 900)
endfunction()

# The stand-alone app starts and keeps running until it is stopped (timeout's 124).
set(QUARN_WINE_STANDALONE "$<GENEX_EVAL:$<TARGET_PROPERTY:QuarnLab_Standalone,JUCE_PLUGIN_ARTEFACT_FILE>>")
add_test(NAME wine.standalone.starts
         COMMAND sh -c "\"$@\"; test $? -eq 124" sh ${QUARN_WINE_RUN} --timeout 10 "${QUARN_WINE_STANDALONE}")
quarn_wine_test(wine.standalone.starts TIMEOUT 120)

# The same render from both builds: quarn-render plays factory program 0 on
# the internal clock through the processor, here under Wine and in the Linux
# tree (QUARN_LINUX_BUILD_DIR, the one scripts/setup makes); the two files
# have the same sample count and levels within a small tolerance. Skipped
# when the Linux tree has no quarn-render.
set(QUARN_LINUX_BUILD_DIR "${CMAKE_SOURCE_DIR}/build" CACHE PATH
    "The Linux build tree whose render the Windows build's is compared with")
set(QUARN_RENDER_OUT "${CMAKE_BINARY_DIR}/wine/render")
set(QUARN_RENDER_ARGS --program 0 --seconds 6 --bits 16 --quiet)
string(JOIN " " QUARN_RENDER_ARGS_TEXT ${QUARN_RENDER_ARGS})
add_test(NAME wine.render
         COMMAND sh -c "rm -rf \"$1\" && mkdir -p \"$1\" && shift && exec \"$@\"" sh "${QUARN_RENDER_OUT}"
                 ${QUARN_WINE_RUN} $<TARGET_FILE:quarn-render> ${QUARN_RENDER_ARGS} --out "Z:${QUARN_RENDER_OUT}/windows.wav")
quarn_wine_test(wine.render TIMEOUT 300 FIXTURES_SETUP wine_render)
add_test(NAME render.windows-matches-linux
         COMMAND sh -c "test -x \"$1\" || { echo \"no Linux quarn-render at $1\"; exit 77; }
                        \"$1\" ${QUARN_RENDER_ARGS_TEXT} --out \"$2/linux.wav\" >/dev/null &&
                        /usr/bin/python3 \"$3\" \"$2/linux.wav\" \"$2/windows.wav\""
                 sh "${QUARN_LINUX_BUILD_DIR}/tools/quarn-render" "${QUARN_RENDER_OUT}"
                    "${CMAKE_SOURCE_DIR}/scripts/compare-renders")
set_tests_properties(render.windows-matches-linux PROPERTIES
    FIXTURES_REQUIRED wine_render SKIP_RETURN_CODE 77 TIMEOUT 300)

# The same through the bundle: the Windows host tool plays a factory program
# from the plug-in's program list with the host transport and MIDI notes
# under Wine, and the Linux host tool plays it through the Linux bundle.
set(QUARN_HOST_RENDER_OUT "${CMAKE_BINARY_DIR}/wine/host-render")
add_test(NAME wine.host.render
         COMMAND ${QUARN_WINE_RUN} $<TARGET_FILE:quarn-host> render "${QUARN_WINE_BUNDLE}" "Z:${QUARN_HOST_RENDER_OUT}/windows.wav")
quarn_wine_test(wine.host.render TIMEOUT 300 FIXTURES_SETUP wine_host_render)
set(QUARN_LINUX_HOST "${QUARN_LINUX_BUILD_DIR}/tools/quarn-host_artefacts/Release/quarn-host")
set(QUARN_LINUX_BUNDLE "${QUARN_LINUX_BUILD_DIR}/QuarnLab_artefacts/Release/VST3/Quarn Lab.vst3")
add_test(NAME render.host-windows-matches-linux
         COMMAND sh -c "test -x \"$1\" && test -d \"$2\" || { echo \"no Linux quarn-host or bundle in ${QUARN_LINUX_BUILD_DIR}\"; exit 77; }
                        xvfb-run -a \"$1\" render \"$2\" \"$3/linux.wav\" >/dev/null &&
                        /usr/bin/python3 \"$4\" \"$3/linux.wav\" \"$3/windows.wav\""
                 sh "${QUARN_LINUX_HOST}" "${QUARN_LINUX_BUNDLE}" "${QUARN_HOST_RENDER_OUT}"
                    "${CMAKE_SOURCE_DIR}/scripts/compare-renders")
set_tests_properties(render.host-windows-matches-linux PROPERTIES
    FIXTURES_REQUIRED wine_host_render SKIP_RETURN_CODE 77 TIMEOUT 300)

# The stand-alone app's real window under Wine, with a window manager as on
# a desktop (tools/with-window-manager): on a 1320 x 896 screen the editor
# opens at 1280 x 800 and is pictured in the Steps view, then clicked into
# the MIDI view; it must take that size exactly, show the factory pattern's
# steps, and the screen must show the MIDI view after the click (a window
# whose repaints never reach the screen fails here). The pictures are kept
# in wine/pictures; tools/window-picture-set makes the full set.
set(QUARN_WITH_WM "${CMAKE_SOURCE_DIR}/tools/with-window-manager")
add_test(NAME wine.window.steps
         COMMAND ${QUARN_WITH_WM} --screen 1320x896
                 /usr/bin/python3 "${CMAKE_SOURCE_DIR}/tests/e2e/window_pictures.py"
                 --app wine --app "${QUARN_WINE_STANDALONE}" --out "${CMAKE_BINARY_DIR}/wine/pictures"
                 --name windows --views steps,midi --sizes 1280x800 --check --keep-home)
quarn_wine_test(wine.window.steps TIMEOUT 600 SKIP_RETURN_CODE 77)

# The producer's session of e2e.standalone-workflow, one pass, with the
# Windows build's stand-alone app under Wine (Windows' own file dialogs).
add_test(NAME wine.e2e.standalone-workflow
         COMMAND ${QUARN_WITH_WM} --screen 1320x896
                 /usr/bin/python3 "${CMAKE_SOURCE_DIR}/tests/e2e/standalone_workflow.py"
                 --wine --app "${QUARN_WINE_STANDALONE}" --out "${CMAKE_BINARY_DIR}/wine/e2e-workflow")
quarn_wine_test(wine.e2e.standalone-workflow TIMEOUT 600 SKIP_RETURN_CODE 77)

# The host tool opens the Windows plug-in's editor in a window as a Windows
# host does: 10 openings and closings while another thread processes blocks
# (100 in docs/windows.md), the resizes with the view size the host gets and
# the pixels the screen shows, and the closing during a groove preview
# started with clicks on "Browse" and "Preview".
add_test(NAME wine.host.editor-cycles
         COMMAND ${QUARN_WITH_WM} ${QUARN_WINE_RUN_IN_SESSION} $<TARGET_FILE:quarn-host> editor-cycles "${QUARN_WINE_BUNDLE}" 10)
foreach(check editor-resize editor-preview)
    add_test(NAME wine.host.${check}
             COMMAND ${QUARN_WITH_WM} ${QUARN_WINE_RUN_IN_SESSION} $<TARGET_FILE:quarn-host> ${check} "${QUARN_WINE_BUNDLE}")
endforeach()
foreach(check editor-cycles editor-resize editor-preview)
    quarn_wine_test(wine.host.${check} TIMEOUT 300 SKIP_RETURN_CODE 77)
endforeach()
