# The Windows packages, made on the build machine by `cpack` in the
# cross-build: an NSIS installer, Lexivane-<version>-win64-setup.exe, which
# installs the program and its Files/ folder under Program Files with a
# Start-menu entry and an uninstaller, and a ZIP of the same files,
# Lexivane-<version>-win64.zip, for those who want no installer. Both hold
# what the install rules install. Included by packaging/CMakeLists.txt.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Lexivane)
set(CPACK_PACKAGE_VENDOR "The Lexivane developers")
set(CPACK_PACKAGE_CONTACT "${LEXIVANE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "English dictionary that looks words up as you type")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_FILE_NAME Lexivane-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Lexivane)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Lexivane)
# The program's start-menu entry: executable name without .exe, then label.
set(CPACK_PACKAGE_EXECUTABLES lexivane Lexivane)
set(CPACK_STRIP_FILES ON)

# A 64-bit installer for the 64-bit program: it also runs where no 32-bit
# layer is installed (a 64-bit-only Wine, for one). NSIS takes the target
# only as the script's first command, so CPack is given its own template
# with that line after the first line of CMake's.
set(template ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
if(EXISTS ${template})
    file(READ ${template} text)
    string(FIND "${text}" "\n" first_line_end)
    string(SUBSTRING "${text}" 0 ${first_line_end} first_line)
    string(SUBSTRING "${text}" ${first_line_end} -1 rest)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/nsis/NSIS.template.in
        "${first_line}\nTarget amd64-unicode${rest}")
    set(CPACK_MODULE_PATH ${CMAKE_CURRENT_BINARY_DIR}/nsis)
endif()
set(CPACK_NSIS_DISPLAY_NAME Lexivane)
set(CPACK_NSIS_PACKAGE_NAME Lexivane)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_INSTALLED_ICON_NAME lexivane.exe)
set(CPACK_NSIS_URL_INFO_ABOUT "${LEXIVANE_HOME_PAGE}")
set(CPACK_NSIS_CONTACT "${LEXIVANE_CONTACT}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN lexivane.exe)

# The installer's name differs from the ZIP's: the generator in use picks it.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/WindowsPackageNames.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
    "if(CPACK_GENERATOR STREQUAL \"NSIS\")\n"
    "    set(CPACK_PACKAGE_FILE_NAME \"Lexivane-${PROJECT_VERSION}-win64-setup\")\n"
    "endif()\n")
include(CPack)
