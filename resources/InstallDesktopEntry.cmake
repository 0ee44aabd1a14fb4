# Run by `cmake --install`: writes the desktop entry with Exec naming the
# installed executable, then refreshes the desktop database where its tool
# is installed. TARVIK_DESKTOP_TEMPLATE names the entry's template.

set(applications "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications")
set(executable "${CMAKE_INSTALL_PREFIX}/lib/TarvikHUD.app/Contents/MacOS/TarvikHUD")

# One quoted argument of the Exec line: backslash, double quote, backtick and
# dollar escaped inside the quotes; then the value's own escape of the
# backslash, and "%" doubled so that it is no field code.
string(REPLACE "\\" "\\\\" argument "${executable}")
string(REPLACE "\"" "\\\"" argument "${argument}")
string(REPLACE "`" "\\`" argument "${argument}")
string(REPLACE "$" "\\$" argument "${argument}")
string(REPLACE "\\" "\\\\" argument "\"${argument}\"")
string(REPLACE "%" "%%" TARVIK_EXEC "${argument}")

message(STATUS "Installing: ${applications}/TarvikHUD.desktop")
configure_file("${TARVIK_DESKTOP_TEMPLATE}" "${applications}/TarvikHUD.desktop" @ONLY)

find_program(UPDATE_DESKTOP_DATABASE update-desktop-database)
if(UPDATE_DESKTOP_DATABASE)
  execute_process(COMMAND "${UPDATE_DESKTOP_DATABASE}" "${applications}")
endif()
