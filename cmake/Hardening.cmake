# Hardened programs, as Debian builds its packages: libc calls fortified
# (_FORTIFY_SOURCE), a strong stack protector, and relocations made
# read-only and bound at start (relro, now). On Linux the flags are
# dpkg-buildflags' defaults with bindnow, which Debian leaves to each
# package, less those the build decides itself (-g, -O, and the file prefix
# map, which would give every checkout other compile commands and so empty
# the shared compiler cache). With mingw, the equivalents where they exist:
# the stack protector and a PE image that may be placed anywhere, with no
# code run from data, in the whole 64-bit address space (--dynamicbase,
# --nxcompat, --high-entropy-va); scripts/check-pe-hardening.sh checks them.
# Off under the sanitizers, which bring their own checks; the compile flags
# also in a Debug build, where _FORTIFY_SOURCE has nothing to work on.
option(LEXIVANE_HARDENING "Build with the platform's hardening flags" ON)
# Whether Debian's flags are in effect, for the package test's lintian check.
set(LEXIVANE_DEBIAN_HARDENED OFF)
if(NOT LEXIVANE_HARDENING OR LEXIVANE_SANITIZE OR MSVC)
    return()
endif()

set(lexivane_c_cxx "$<AND:$<COMPILE_LANGUAGE:C,CXX>,$<NOT:$<CONFIG:Debug>>>")
if(WIN32)
    add_compile_options("$<${lexivane_c_cxx}:-fstack-protector-strong>")
    add_link_options(-fstack-protector-strong -Wl,--dynamicbase,--nxcompat,--high-entropy-va)
    return()
endif()

find_program(LEXIVANE_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT LEXIVANE_DPKG_BUILDFLAGS)
    message(STATUS "Hardening: no dpkg-buildflags, the compiler's defaults only")
    return()
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+bindnow
            ${LEXIVANE_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-g|-O.*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
    set(lexivane_${kind} ${flags})
endforeach()
add_compile_options("$<${lexivane_c_cxx}:${lexivane_CPPFLAGS};${lexivane_CXXFLAGS}>")
add_link_options(${lexivane_LDFLAGS})
set(LEXIVANE_DEBIAN_HARDENED ON)
string(REPLACE ";" " " shown "${lexivane_CPPFLAGS};${lexivane_CXXFLAGS};${lexivane_LDFLAGS}")
message(STATUS "Hardening: ${shown}")
