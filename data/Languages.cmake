# Reads the table of target languages (Languages.txt) for CMake and C++:
#  - LEXIVANE_LANGUAGES, the names in visit order, and for each name
#    LEXIVANE_LANGUAGE_<Name>_FILE, _FREEDICT ("" for WordNet), _FLAG and
#    _BUTTON;
#  - the header Languages.h, generated from Languages.h.in, which the
#    target lexivane_languages puts on the include path.
# Included by the top-level CMakeLists.txt before any target that uses it.
set(lexivane_language_table ${CMAKE_CURRENT_LIST_DIR}/Languages.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lexivane_language_table})

set(LEXIVANE_LANGUAGES)
set(LEXIVANE_LANGUAGE_ROWS "")
file(STRINGS ${lexivane_language_table} lexivane_language_lines ENCODING UTF-8 REGEX "^[^#]")
foreach(line ${lexivane_language_lines})
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(LENGTH fields count)
    if(NOT count EQUAL 7)
        message(FATAL_ERROR "${lexivane_language_table}: not seven columns: ${line}")
    endif()
    list(GET fields 0 name)
    list(GET fields 1 file)
    list(GET fields 2 freedict)
    list(GET fields 3 flag)
    list(GET fields 4 button)
    list(GET fields 5 codes)
    list(GET fields 6 native)
    if(freedict STREQUAL "-")
        set(freedict "")
        set(freedict_code nullptr)
    else()
        set(freedict_code "\"${freedict}\"")
    endif()
    list(APPEND LEXIVANE_LANGUAGES ${name})
    set(LEXIVANE_LANGUAGE_${name}_FILE ${file})
    set(LEXIVANE_LANGUAGE_${name}_FREEDICT ${freedict})
    set(LEXIVANE_LANGUAGE_${name}_FLAG ${flag})
    set(LEXIVANE_LANGUAGE_${name}_BUTTON ${button})
    string(APPEND LEXIVANE_LANGUAGE_ROWS
        "    {\"${name}\", \"${file}\", ${freedict_code}, \"${flag}\", \"${button}\", \"${codes}\", \"${native}\"},\n")
endforeach()
list(LENGTH LEXIVANE_LANGUAGES LEXIVANE_LANGUAGE_COUNT)

set(lexivane_languages_dir ${CMAKE_BINARY_DIR}/generated/languages)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Languages.h.in ${lexivane_languages_dir}/Languages.h @ONLY)
add_library(lexivane_languages INTERFACE)
target_include_directories(lexivane_languages INTERFACE ${lexivane_languages_dir})
