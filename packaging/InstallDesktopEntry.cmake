# Install-time step: fills the desktop entry's paths from the prefix being installed to and
# installs it. Expects LEXI_DESKTOP_TEMPLATE, LEXI_CONFIGURE_DIR, LEXI_BINDIR and LEXI_DATADIR.

function(lexi_installed_dir dir result)
    if(IS_ABSOLUTE "${dir}")
        set(${result} "${dir}" PARENT_SCOPE)
    else()
        set(${result} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
    endif()
endfunction()

lexi_installed_dir("${LEXI_BINDIR}" bindir)
lexi_installed_dir("${LEXI_DATADIR}" datadir)
# Exec is a command line: a path with characters the launcher would split or expand is quoted
# (with \ before " ` $ and \), then the value's own escaping doubles every backslash, and a
# percent sign is written %%.
set(LEXIGRID_EXEC "${bindir}/lexigrid")
if(LEXIGRID_EXEC MATCHES "[^A-Za-z0-9/._+-]")
    string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" LEXIGRID_EXEC "${LEXIGRID_EXEC}")
    set(LEXIGRID_EXEC "\"${LEXIGRID_EXEC}\"")
    string(REPLACE "\\" "\\\\" LEXIGRID_EXEC "${LEXIGRID_EXEC}")
endif()
string(REPLACE "%" "%%" LEXIGRID_EXEC "${LEXIGRID_EXEC}")
set(LEXIGRID_DATA_DIR "${datadir}/lexigrid")
string(REPLACE "\\" "\\\\" LEXIGRID_DATA_DIR "${LEXIGRID_DATA_DIR}")

# Installs into different places may run side by side; each gets its own configured copy.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(configured "${LEXI_CONFIGURE_DIR}/${destination}/lexigrid.desktop")
configure_file("${LEXI_DESKTOP_TEMPLATE}" "${configured}" @ONLY)
file(INSTALL DESTINATION "${datadir}/applications" TYPE FILE FILES "${configured}")
