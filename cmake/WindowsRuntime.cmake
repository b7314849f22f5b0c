# What a Windows program of the project needs beside it: the compiler's run-time DLLs (shared
# with Qt's DLLs, so that one C++ run-time serves all), Qt's DLLs and the plugins the windows
# load: the platforms (windows; offscreen for the tests and the headless report), the Windows
# style and the image format that the calculator saves beyond Qt's own. Copied into the
# build's program folder, so that programs and tests run there as they run installed, and
# installed beside the programs.
if(NOT EXISTS "${VANDOR_QT_WINDOWS_PREFIX}/lib/cmake/Qt6Widgets")
    message(FATAL_ERROR "No Qt for Windows in ${VANDOR_QT_WINDOWS_PREFIX}; run "
                        "scripts/install-deps windows, which builds it")
endif()
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Test)

set(vandor_windows_dlls "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler's ${dll} is not found")
    endif()
    get_filename_component(path "${path}" REALPATH)
    list(APPEND vandor_windows_dlls "${path}")
endforeach()
foreach(module Core Gui Widgets PrintSupport)
    list(APPEND vandor_windows_dlls "$<TARGET_FILE:Qt6::${module}>")
endforeach()

set(vandor_qt_plugins
    platforms/qwindows.dll
    platforms/qoffscreen.dll
    styles/qwindowsvistastyle.dll
    imageformats/qjpeg.dll)

# The window tests drive the windows through Qt Test, which is not installed.
set(runtime_folder "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
add_custom_target(vandor_windows_runtime ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory "${runtime_folder}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${vandor_windows_dlls} "$<TARGET_FILE:Qt6::Test>"
            "${runtime_folder}"
    COMMENT "Run-time and Qt DLLs beside the programs"
    VERBATIM)
install(FILES ${vandor_windows_dlls} DESTINATION .)
foreach(plugin IN LISTS vandor_qt_plugins)
    set(source "${VANDOR_QT_WINDOWS_PREFIX}/plugins/${plugin}")
    if(NOT EXISTS "${source}")
        message(FATAL_ERROR "Qt for Windows has no plugin ${plugin}")
    endif()
    get_filename_component(folder "${plugin}" DIRECTORY)
    add_custom_command(TARGET vandor_windows_runtime POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory "${runtime_folder}/${folder}"
        COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${runtime_folder}/${folder}"
        VERBATIM)
    install(FILES "${source}" DESTINATION "${folder}")
endforeach()
