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

# The host checks, as on Linux. A check that compares rendered audio with the
# Linux build comes with a render check of the host tool: run it here and in
# the Linux tree, and add a test that compares the two outputs (same sample
# count, levels within a small tolerance) after both, e.g. with
# FIXTURES_REQUIRED on this tree's render test.
foreach(check info parameters state silence)
    add_test(NAME wine.host.${check}
             COMMAND xvfb-run -a wine $<TARGET_FILE:quarn-host> ${check} "${QUARN_WINE_BUNDLE}")
    set_tests_properties(wine.host.${check} PROPERTIES
        FIXTURES_REQUIRED wine_prefix TIMEOUT 300 ENVIRONMENT "${QUARN_WINE_ENV}")
endforeach()

# The whole unit test suite, built for Windows, as one run under Wine: one
# Wine start instead of one per test case.
function(quarn_wine_add_unit_tests target)
    add_test(NAME wine.unit
             COMMAND xvfb-run -a wine $<TARGET_FILE:${target}> --gtest_brief=1)
    set_tests_properties(wine.unit PROPERTIES
        FIXTURES_REQUIRED wine_prefix TIMEOUT 900 ENVIRONMENT "${QUARN_WINE_ENV}")
endfunction()

# The stand-alone app starts and keeps running until it is stopped (timeout's 124).
set(QUARN_WINE_STANDALONE "$<GENEX_EVAL:$<TARGET_PROPERTY:QuarnLab_Standalone,JUCE_PLUGIN_ARTEFACT_FILE>>")
add_test(NAME wine.standalone.starts
         COMMAND xvfb-run -a sh -c "timeout 10 wine \"$1\"; test $? -eq 124" sh "${QUARN_WINE_STANDALONE}")
set_tests_properties(wine.standalone.starts PROPERTIES
    FIXTURES_REQUIRED wine_prefix TIMEOUT 120 ENVIRONMENT "${QUARN_WINE_ENV}")
