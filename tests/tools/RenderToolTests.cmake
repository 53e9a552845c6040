# The offline renderer, run as a user runs it: its own test executable starts
# the built tool and reads back the files it writes.
add_executable(quarn_render_tests ${CMAKE_CURRENT_SOURCE_DIR}/tools/RenderToolTests.cpp
                                  ${CMAKE_CURRENT_SOURCE_DIR}/TestMain.cpp)
target_link_libraries(quarn_render_tests PRIVATE quarn_shared GTest::gtest)
target_compile_definitions(quarn_render_tests PRIVATE
    QUARN_RENDER_TOOL="$<TARGET_FILE:quarn-render>"
    QUARN_RENDER_OUT="${CMAKE_BINARY_DIR}/tool-out/render")
add_dependencies(quarn_render_tests quarn-render)
gtest_discover_tests(quarn_render_tests TEST_PREFIX "tool.render." DISCOVERY_TIMEOUT 120
                     PROPERTIES TIMEOUT 300 ENVIRONMENT "HOME=${CMAKE_BINARY_DIR}/host-home")
