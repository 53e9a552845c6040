# The MIDI clip tool writes a standard MIDI file of the start-up pattern, and
# refuses a preset it cannot open.
set(QUARN_MIDI_OUT "${CMAKE_BINARY_DIR}/tool-out/startup.mid")
add_test(NAME tool.midi.startup
         COMMAND sh -c "rm -f \"$2\" && \"$1\" --range full --out \"$2\" && test \"$(head -c 4 \"$2\")\" = MThd"
                 sh $<TARGET_FILE:quarn-midi> "${QUARN_MIDI_OUT}")
add_test(NAME tool.midi.missingPreset
         COMMAND $<TARGET_FILE:quarn-midi> --preset "${CMAKE_BINARY_DIR}/tool-out/none.quarn")
set_tests_properties(tool.midi.missingPreset PROPERTIES WILL_FAIL TRUE)
set_tests_properties(tool.midi.startup tool.midi.missingPreset PROPERTIES
                     TIMEOUT 300 ENVIRONMENT "HOME=${CMAKE_BINARY_DIR}/host-home")
