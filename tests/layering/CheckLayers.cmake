# Reads every #include under a source tree and fails on a dependency outside
# the allowed matrix (docs/ARCHITECTURE.md):
#     cmake -DSOURCE_DIR=<dir with the module folders> -P CheckLayers.cmake
# A module is the first folder under SOURCE_DIR; an include names another
# module by its first path component ("engine/Engine.h") or a JUCE module
# ("juce_audio_basics/juce_audio_basics.h"). Includes of the standard library,
# of system libraries and of a file beside the includer count as nothing.

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "CheckLayers.cmake: pass -DSOURCE_DIR=...")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(modules document library clips engine core export editing ui)

# What each module may include, besides itself. Lower modules use no JUCE
# module above juce_audio_formats: no plug-in, no GUI.
set(plain juce_core juce_data_structures juce_events)
set(audio ${plain} juce_audio_basics juce_audio_formats)
set(allowed_document ${plain})
set(allowed_library  document ${audio})
set(allowed_clips    document library ${audio})
set(allowed_engine   document library clips ${audio})
set(allowed_core     document library clips engine ${audio} juce_audio_processors)
set(allowed_export   document library clips engine core ${audio} juce_audio_processors)
set(allowed_editing  document library clips engine core export ${audio} juce_audio_processors)
set(allowed_ui       ANY)
# Only the plug-in entry (createPluginFilter, Processor::createEditor) opens the editor.
set(ui_users core/Processor.cpp)

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.mm")
set(faults 0)
set(checked 0)
foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]+" module "${file}")
    list(FIND modules "${module}" known)
    if(known LESS 0)
        message(SEND_ERROR "${file}: in no known module (add it to the matrix)")
        math(EXPR faults "${faults} + 1")
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        math(EXPR checked "${checked} + 1")
        if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
            continue()
        endif()
        set(target "${CMAKE_MATCH_1}")
        string(REGEX MATCH "^[^/]+" first "${target}")
        if(first STREQUAL target OR first STREQUAL module)
            continue() # a file beside this one, a standard header, or the module itself
        endif()
        list(FIND modules "${first}" isModule)
        if(isModule LESS 0 AND NOT first MATCHES "^juce_")
            continue() # a system library (gtest, mpg123, ...)
        endif()
        if(allowed_${module} STREQUAL "ANY")
            continue()
        endif()
        if(first STREQUAL "ui")
            list(FIND ui_users "${file}" entry)
            if(entry GREATER_EQUAL 0)
                continue()
            endif()
        else()
            list(FIND allowed_${module} "${first}" ok)
            if(ok GREATER_EQUAL 0)
                continue()
            endif()
        endif()
        message(SEND_ERROR "${file}: ${module} may not include ${target}")
        math(EXPR faults "${faults} + 1")
    endforeach()
endforeach()

list(LENGTH files count)
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} include(s) outside the allowed dependencies")
endif()
message(STATUS "layering: ${checked} includes of ${count} files within the allowed dependencies")
