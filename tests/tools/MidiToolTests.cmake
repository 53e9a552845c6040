# The MIDI clip tool writes a standard MIDI file of the start-up pattern and of
# a factory program, and refuses a preset it cannot open.
set(QUARN_MIDI_CHECK "rm -f \"$2\" && \"$1\" $3 --range full --out \"$2\" && test \"$(head -c 4 \"$2\")\" = MThd")
add_test(NAME tool.midi.startup
         COMMAND sh -c "${QUARN_MIDI_CHECK}" sh $<TARGET_FILE:quarn-midi> "${CMAKE_BINARY_DIR}/tool-out/startup.mid" "")
add_test(NAME tool.midi.program
         COMMAND sh -c "${QUARN_MIDI_CHECK}" sh $<TARGET_FILE:quarn-midi> "${CMAKE_BINARY_DIR}/tool-out/program3.mid"
                 "--program 3")
add_test(NAME tool.midi.missingPreset
         COMMAND sh -c "\"$1\" --preset \"$2\"; test $? -eq 1" sh $<TARGET_FILE:quarn-midi>
                 "${CMAKE_BINARY_DIR}/tool-out/none.quarn")
set_tests_properties(tool.midi.startup tool.midi.program tool.midi.missingPreset PROPERTIES
                     TIMEOUT 300 ENVIRONMENT "HOME=${CMAKE_BINARY_DIR}/host-home")
