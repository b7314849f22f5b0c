# Shared helpers for the project's targets.

include(GoogleTest)

# Warnings are errors in the developers' preset and in CI; a user's or a packager's build only
# reports them, so a new compiler's false positive cannot stop it.
option(VANDOR_WARNINGS_AS_ERRORS "Treat compiler warnings in the project's own code as errors" OFF)

function(vandor_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(VANDOR_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# vandor_add_test(NAME SOURCES files... LIBS libs... [GUI])
# Builds a GoogleTest executable and registers its tests with ctest. GUI tests run on
# Qt's offscreen platform so they need no display.
function(vandor_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    vandor_warnings(${name})
    # Tests include their shared helpers by the path from the repository root.
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    # One value per property: a list would be split on its way through test discovery.
    set(gui_environment "")
    if(ARG_GUI AND WIN32)
        # Wine hands no QT_ variable on to a Windows program; WINEQT_ ones reach it without
        # their WINE (scripts/wine-offline gives the offscreen platform its fonts so).
        set(gui_environment ENVIRONMENT_MODIFICATION "WINEQT_QPA_PLATFORM=set:offscreen")
    elseif(ARG_GUI)
        set(gui_environment ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen")
    endif()
    # A cross-built test lists its tests when ctest runs (under the emulator), not while building.
    set(discovery_mode POST_BUILD)
    if(CMAKE_CROSSCOMPILING)
        set(discovery_mode PRE_TEST)
    endif()
    gtest_discover_tests(${name}
        WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
        PROPERTIES ENVIRONMENT "VANDOR_SOURCE_DIR=${CMAKE_SOURCE_DIR}" ${gui_environment} TIMEOUT 120
        DISCOVERY_TIMEOUT 60 DISCOVERY_MODE ${discovery_mode})
endfunction()

# vandor_add_benchmark(NAME SOURCES files... LIBS libs...)
function(vandor_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    vandor_warnings(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# vandor_system_headers(TARGET FOLDER)
# An interface target for a header-only library that Debian installs as /usr/include/FOLDER.
# A cross build must not search /usr/include, which holds the host's C library: it sees a folder
# of the build that holds nothing but a link to that one.
function(vandor_system_headers target folder)
    add_library(${target} INTERFACE)
    if(CMAKE_CROSSCOMPILING)
        set(headers "${CMAKE_BINARY_DIR}/system-headers/${target}")
        file(MAKE_DIRECTORY "${headers}")
        file(CREATE_LINK "/usr/include/${folder}" "${headers}/${folder}" SYMBOLIC)
        target_include_directories(${target} SYSTEM INTERFACE "${headers}")
    endif()
endfunction()
