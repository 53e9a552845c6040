# Debian ships JUCE without its bundled codec sources: the FLAC, Ogg Vorbis
# and zlib code comes from the system libraries instead, and MP3 is decoded by
# libmpg123 (source/clips/Mpg123AudioFormat) in place of JUCE's own decoder.
# On Windows the same libraries, and the PNG and JPEG ones that JUCE's image
# loaders use there, are the static builds of scripts/build-windows-deps in
# QUARN_WINDOWS_DEPS (static libmpg123 needs Windows' shlwapi).
if(CMAKE_CROSSCOMPILING AND WIN32 AND DEFINED QUARN_WINDOWS_DEPS)
    add_library(quarn_codecs INTERFACE)
    target_include_directories(quarn_codecs INTERFACE "${QUARN_WINDOWS_DEPS}/include")
    target_link_directories(quarn_codecs INTERFACE "${QUARN_WINDOWS_DEPS}/lib")
    target_link_libraries(quarn_codecs INTERFACE FLAC vorbisenc vorbisfile vorbis ogg mpg123 png16 jpeg z shlwapi)
    target_compile_definitions(quarn_codecs INTERFACE FLAC__NO_DLL)
else()
    pkg_check_modules(QUARN_CODEC_LIBS REQUIRED IMPORTED_TARGET flac vorbisenc vorbisfile vorbis ogg libmpg123 zlib)
    add_library(quarn_codecs INTERFACE)
    target_link_libraries(quarn_codecs INTERFACE PkgConfig::QUARN_CODEC_LIBS)
endif()
