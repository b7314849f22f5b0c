# Installation: where the programs and their files go, and the one function that installs a
# program with what belongs to it.

include(GNUInstallDirs)

set(VANDOR_PACKAGE_NAME "vandor-scanner-tools")
# lang/ and docs/, the working directory of the programs that look for them.
set(VANDOR_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/${VANDOR_PACKAGE_NAME}")
# The programs started through a launcher, and the installer's driver/ folder beside them.
set(VANDOR_INSTALL_LIBEXECDIR "${CMAKE_INSTALL_LIBEXECDIR}/${VANDOR_PACKAGE_NAME}")

set(VANDOR_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")

if(WIN32)
    # On Windows everything lies in one folder: the programs, the DLLs they need, Qt's plugin
    # folders, lang/ and docs/; the Start-menu entries start the programs there.
    function(vandor_install_program target)
        install(TARGETS ${target} RUNTIME DESTINATION .)
    endfunction()
    return()
endif()

find_program(VANDOR_HELP2MAN help2man REQUIRED)
find_program(VANDOR_GZIP gzip REQUIRED)

# vandor_install_filled_in(TEMPLATE DESTINATION)
# Installs a file that names programs and folders by full path, known only when installing
# (cmake --install --prefix, CPack): the template's @VANDOR_BINDIR@, @VANDOR_DATA_FOLDER@ and
# @VANDOR_LIBEXEC_FOLDER@ are filled in then. DESTINATION is relative to the prefix.
function(vandor_install_filled_in template destination)
    install(CODE "
        set(vandor_entry_template \"${template}\")
        set(vandor_entry_work \"${CMAKE_CURRENT_BINARY_DIR}/filled_in\")
        set(vandor_entry_bindir \"${CMAKE_INSTALL_BINDIR}\")
        set(vandor_entry_data_folder \"${VANDOR_INSTALL_DATADIR}\")
        set(vandor_entry_libexec_folder \"${VANDOR_INSTALL_LIBEXECDIR}\")
        set(vandor_entry_destination \"${destination}\")
        include(\"${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")")
endfunction()

# vandor_install_desktop_entry(TEMPLATE)
# Installs a menu entry, filled in as above.
function(vandor_install_desktop_entry template)
    vandor_install_filled_in("${template}" "${CMAKE_INSTALL_DATADIR}/applications")
endfunction()

# vandor_install_program(TARGET [IN_DATA_FOLDER] [DESKTOP_ENTRY [ICON file]]
#                        [MAN_PAGE | WRITTEN_MAN_PAGE])
#   IN_DATA_FOLDER  the program finds lang/ and docs/ relative to its working directory. It goes
#                   to the libexec folder, and the bin folder gets a launcher of the same name
#                   that starts it in the data folder, from a terminal in any folder or the menu.
#   DESKTOP_ENTRY   a window program: packaging/desktop/vandor-TARGET.desktop.in becomes its menu
#                   entry, with the icon packaging/icons/vandor-TARGET.svg (or ICON), and
#                   packaging/metainfo/com.vandor.TARGET.metainfo.xml.in what software centres
#                   show of it.
#   MAN_PAGE        a manual page made from the program's --help and --version at build time,
#                   with the sections of packaging/man/TARGET.h2m.
#   WRITTEN_MAN_PAGE  the manual page packaging/man/TARGET.1.in as written, for a window program
#                   that has no --help; @PROJECT_VERSION@ and @VANDOR_MAN_DATE@ are filled in.
function(vandor_install_program target)
    cmake_parse_arguments(ARG "IN_DATA_FOLDER;DESKTOP_ENTRY;MAN_PAGE;WRITTEN_MAN_PAGE" "ICON" ""
                          ${ARGN})

    if(ARG_IN_DATA_FOLDER)
        install(TARGETS ${target} RUNTIME DESTINATION "${VANDOR_INSTALL_LIBEXECDIR}")
        file(RELATIVE_PATH data_from_bin "${CMAKE_INSTALL_FULL_BINDIR}"
             "${CMAKE_INSTALL_FULL_DATADIR}/${VANDOR_PACKAGE_NAME}")
        file(RELATIVE_PATH libexec_from_bin "${CMAKE_INSTALL_FULL_BINDIR}"
             "${CMAKE_INSTALL_FULL_LIBEXECDIR}/${VANDOR_PACKAGE_NAME}")
        set(program "${target}")
        configure_file("${VANDOR_PACKAGING_DIR}/launcher.sh.in" "launcher/${target}" @ONLY)
        install(PROGRAMS "${CMAKE_CURRENT_BINARY_DIR}/launcher/${target}"
                DESTINATION "${CMAKE_INSTALL_BINDIR}")
    else()
        install(TARGETS ${target} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    endif()

    if(ARG_DESKTOP_ENTRY)
        set(icon "${VANDOR_PACKAGING_DIR}/icons/vandor-${target}.svg")
        if(ARG_ICON)
            set(icon "${ARG_ICON}")
        endif()
        install(FILES "${icon}" RENAME "vandor-${target}.svg"
                DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
        vandor_install_desktop_entry("${VANDOR_PACKAGING_DIR}/desktop/vandor-${target}.desktop.in")
        set(metainfo "${CMAKE_CURRENT_BINARY_DIR}/com.vandor.${target}.metainfo.xml")
        configure_file("${VANDOR_PACKAGING_DIR}/metainfo/com.vandor.${target}.metainfo.xml.in"
                       "${metainfo}" @ONLY)
        install(FILES "${metainfo}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
    endif()

    set(page "${CMAKE_CURRENT_BINARY_DIR}/man/${target}.1")
    if(ARG_WRITTEN_MAN_PAGE)
        # The month of the build, or of SOURCE_DATE_EPOCH for a reproducible one.
        string(TIMESTAMP VANDOR_MAN_DATE "%B %Y" UTC)
        configure_file("${VANDOR_PACKAGING_DIR}/man/${target}.1.in" "${page}" @ONLY)
        add_custom_command(OUTPUT "${page}.gz"
            COMMAND "${VANDOR_GZIP}" -9nkf "${page}"
            DEPENDS "${page}"
            COMMENT "Manual page of ${target}"
            VERBATIM)
        add_custom_target(${target}_man_page ALL DEPENDS "${page}.gz")
        install(FILES "${page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
    endif()

    # A cross-built program cannot run here to print its help.
    if(ARG_MAN_PAGE AND NOT CMAKE_CROSSCOMPILING)
        set(sections "${VANDOR_PACKAGING_DIR}/man/${target}.h2m")
        # Started by name through PATH, so the usage lines show the name and not the build path;
        # in a UTF-8 locale, so that help2man keeps the help's own characters (the degree sign).
        add_custom_command(OUTPUT "${page}.gz"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/man"
            COMMAND ${CMAKE_COMMAND} -E env "PATH=$<TARGET_FILE_DIR:${target}>:$ENV{PATH}"
                    QT_QPA_PLATFORM=offscreen
                    "${VANDOR_HELP2MAN}" --no-info --locale=C.UTF-8 --section 1
                    --include "${sections}" --output "${page}" ${target}
            COMMAND "${VANDOR_GZIP}" -9nf "${page}"
            DEPENDS ${target} "${sections}"
            COMMENT "Manual page of ${target}"
            VERBATIM)
        add_custom_target(${target}_man_page ALL DEPENDS "${page}.gz")
        install(FILES "${page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
    endif()
endfunction()
