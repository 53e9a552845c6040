# Debian ships JUCE without its bundled codec sources: the FLAC, Ogg Vorbis
# and zlib code comes from the system libraries instead. On Windows the same
# libraries, and the PNG and JPEG ones that JUCE's image loaders use there,
# are the static builds of scripts/build-windows-deps in QUARN_WINDOWS_DEPS.
if(CMAKE_CROSSCOMPILING AND WIN32 AND DEFINED QUARN_WINDOWS_DEPS)
    add_library(quarn_codecs INTERFACE)
    target_include_directories(quarn_codecs INTERFACE "${QUARN_WINDOWS_DEPS}/include")
    target_link_directories(quarn_codecs INTERFACE "${QUARN_WINDOWS_DEPS}/lib")
    target_link_libraries(quarn_codecs INTERFACE FLAC vorbisenc vorbisfile vorbis ogg png16 jpeg z)
    target_compile_definitions(quarn_codecs INTERFACE FLAC__NO_DLL)
else()
    pkg_check_modules(QUARN_CODEC_LIBS REQUIRED IMPORTED_TARGET flac vorbisenc vorbisfile vorbis ogg zlib)
    add_library(quarn_codecs INTERFACE)
    target_link_libraries(quarn_codecs INTERFACE PkgConfig::QUARN_CODEC_LIBS)
endif()
