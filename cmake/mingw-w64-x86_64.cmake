# Cross build for 64-bit Windows with Debian's mingw-w64 compiler and the Qt for Windows that
# scripts/build-qt-windows makes (scripts/install-deps windows runs it). The programs and Qt's
# DLLs share one C++ run-time, the compiler's DLLs, which lie beside the programs in the build
# and in the installation. Tests run under Wine through scripts/wine-offline.
include("${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-compilers.cmake")

# Windows 7 and later: inet_pton and GetAdaptersAddresses are declared from there on.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 UNICODE _UNICODE)

if(NOT VANDOR_QT_WINDOWS_PREFIX)
    execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../scripts/build-qt-windows" --prefix
        OUTPUT_VARIABLE VANDOR_QT_WINDOWS_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
endif()
set(VANDOR_QT_WINDOWS_PREFIX "${VANDOR_QT_WINDOWS_PREFIX}" CACHE PATH "Qt for Windows")
list(APPEND CMAKE_FIND_ROOT_PATH "${VANDOR_QT_WINDOWS_PREFIX}")
# The host's Qt tools (moc, uic, rcc) of the same version, as the Qt build used them.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-offline")
