# Part of `cmake --install`: fills in a menu entry (or another file naming installed paths) with
# the install prefix of this run and installs it. Set before including: vandor_entry_template,
# vandor_entry_work, and the folders vandor_entry_bindir, vandor_entry_data_folder,
# vandor_entry_libexec_folder and vandor_entry_destination, each relative to the prefix or
# absolute.

function(vandor_full_path variable folder)
    if(NOT IS_ABSOLUTE "${folder}")
        set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
    endif()
    set(${variable} "${folder}" PARENT_SCOPE)
endfunction()

vandor_full_path(VANDOR_BINDIR "${vandor_entry_bindir}")
vandor_full_path(VANDOR_DATA_FOLDER "${vandor_entry_data_folder}")
vandor_full_path(VANDOR_LIBEXEC_FOLDER "${vandor_entry_libexec_folder}")
vandor_full_path(destination_folder "${vandor_entry_destination}")

# One work folder per destination, so that installs into several places at once (a staging
# prefix, CPack) do not write each other's entries.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
get_filename_component(entry_name "${vandor_entry_template}" NAME_WLE)
set(entry "${vandor_entry_work}/${destination}/${entry_name}")
configure_file("${vandor_entry_template}" "${entry}" @ONLY)
file(INSTALL "${entry}" DESTINATION "${destination_folder}")
