# The Windows packages, made on the build machine by `cpack` in the
# cross-build: an NSIS installer, Lexivane-<version>-win64-setup.exe, from
# the project's own script (NSIS.template.in: what it installs, its pages,
# upgrades and uninstalling), and a ZIP of the same files,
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
set(CPACK_STRIP_FILES ON)

# The installer's script is the project's own: CMake's stock one puts the
# shortcuts under bin/, keeps an uninstall shortcut and a vendor key, and
# would empty an earlier install elsewhere without removing it.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR})
set(CPACK_NSIS_PACKAGE_NAME Lexivane)
set(CPACK_NSIS_DISPLAY_NAME Lexivane)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_LEXIVANE_PROGRAM lexivane.exe)
set(CPACK_NSIS_URL_INFO_ABOUT "${LEXIVANE_HOME_PAGE}")
set(CPACK_NSIS_CONTACT "${LEXIVANE_CONTACT}")

# The installer's name differs from the ZIP's: the generator in use picks it.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/WindowsPackageNames.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
    "if(CPACK_GENERATOR STREQUAL \"NSIS\")\n"
    "    set(CPACK_PACKAGE_FILE_NAME \"Lexivane-${PROJECT_VERSION}-win64-setup\")\n"
    "endif()\n")
include(CPack)
