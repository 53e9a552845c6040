# A producer's session with the stand-alone app through its real window
# (tests/e2e/standalone_workflow.py), one pass, on a virtual display with a
# window manager sized so that the editor opens at 1280 x 800. The full run
# (more passes, other window sizes) is in docs/e2e-workflow.md. Skipped (77)
# without Xvfb, openbox, xdotool or ImageMagick.
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
    return()
endif()
add_test(NAME e2e.standalone-workflow
         COMMAND "${CMAKE_SOURCE_DIR}/tools/with-window-manager" --screen 1320x896
                 "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/tests/e2e/standalone_workflow.py"
                 --app "${QUARN_STANDALONE}" --out "${CMAKE_BINARY_DIR}/e2e-workflow")
set_tests_properties(e2e.standalone-workflow PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
