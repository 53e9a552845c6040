# Checks of the built VST3 as a host loads it, through our host tool.
set(QUARN_VST3_BUNDLE "$<GENEX_EVAL:$<TARGET_PROPERTY:QuarnLab_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>")
foreach(check info parameters state silence programs processing automation fuzz
              restore background-state program-sync parameter-threads prepare allocations)
    add_test(NAME host.${check}
             COMMAND xvfb-run -a $<TARGET_FILE:quarn-host> ${check} "${QUARN_VST3_BUNDLE}")
    set_tests_properties(host.${check} PROPERTIES TIMEOUT 300 ENVIRONMENT "HOME=${CMAKE_BINARY_DIR}/host-home")
endforeach()

# A factory program played as a host plays it (program list, host transport,
# MIDI notes), written out for comparison with the Windows build's render.
add_test(NAME host.render
         COMMAND xvfb-run -a $<TARGET_FILE:quarn-host> render "${QUARN_VST3_BUNDLE}" "${CMAKE_BINARY_DIR}/host-render/linux.wav")
set_tests_properties(host.render PROPERTIES TIMEOUT 300 ENVIRONMENT "HOME=${CMAKE_BINARY_DIR}/host-home")

# The stand-alone app starts under a virtual display without an audio device
# and keeps running until it is stopped (timeout's 124).
set(QUARN_STANDALONE "$<GENEX_EVAL:$<TARGET_PROPERTY:QuarnLab_Standalone,JUCE_PLUGIN_ARTEFACT_FILE>>")
add_test(NAME standalone.starts
         COMMAND sh -c "timeout 5 xvfb-run -a \"$1\"; test $? -eq 124" sh "${QUARN_STANDALONE}")
set_tests_properties(standalone.starts PROPERTIES TIMEOUT 60 ENVIRONMENT "HOME=${CMAKE_BINARY_DIR}/host-home")

# The editor in a real window under a window manager, as a host shows it:
# opened and closed while a thread processes blocks (10 times here, 100 in the
# full run of docs/headless-hosts.md), resized, and closed while a groove
# preview started by clicks plays. Skipped (77) without Xvfb and openbox.
set(QUARN_WITH_WM "${CMAKE_SOURCE_DIR}/tools/with-window-manager")
add_test(NAME host.editor-cycles
         COMMAND ${QUARN_WITH_WM} $<TARGET_FILE:quarn-host> editor-cycles "${QUARN_VST3_BUNDLE}" 10)
foreach(check editor-resize editor-preview)
    add_test(NAME host.${check} COMMAND ${QUARN_WITH_WM} $<TARGET_FILE:quarn-host> ${check} "${QUARN_VST3_BUNDLE}")
endforeach()
set_tests_properties(host.editor-cycles host.editor-resize host.editor-preview PROPERTIES
                     TIMEOUT 300 SKIP_RETURN_CODE 77 ENVIRONMENT "HOME=${CMAKE_BINARY_DIR}/host-home")

# The "Drag MIDI" handle dragged out of the stand-alone window onto another
# program's window with real pointer events: a MIDI file arrives there.
add_test(NAME standalone.midi-drag
         COMMAND ${QUARN_WITH_WM} bash "${CMAKE_CURRENT_SOURCE_DIR}/tools/midi-drag.sh" "${QUARN_STANDALONE}"
                 $<TARGET_FILE:quarn-drop-target> "${CMAKE_BINARY_DIR}/midi-drag")
set_tests_properties(standalone.midi-drag PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
