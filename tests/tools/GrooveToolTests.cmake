# The committed groove documents must be what their sources compile to, and
# every sound they name must still be in the catalogue.
find_program(QUARN_PYTHON3 python3)
if(QUARN_PYTHON3)
    add_test(NAME tool.grooves.upToDate
             COMMAND "${QUARN_PYTHON3}" "${CMAKE_SOURCE_DIR}/tools/grooves/compile-grooves" --check)
endif()
