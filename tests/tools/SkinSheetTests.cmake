# The widget sheet tool paints every state of the editor's look into a PNG.
add_test(NAME tool.skinSheet
         COMMAND sh -c "rm -f \"$2\" && \"$1\" \"$2\" && test \"$(head -c 4 \"$2\" | tail -c 3)\" = PNG"
                 sh $<TARGET_FILE:quarn-skin-sheet> "${CMAKE_BINARY_DIR}/tool-out/skin-sheet.png")
set_tests_properties(tool.skinSheet PROPERTIES TIMEOUT 120)
