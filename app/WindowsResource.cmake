# The Windows program's resource: the application icon, made from our SVG
# at build time (rsvg-convert draws each size, ImageMagick packs them into
# an .ico), and the version information, compiled by the resource compiler
# and linked into TARGET.
find_program(LEXIVANE_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(LEXIVANE_MAGICK NAMES magick convert REQUIRED)

function(lexivane_add_windows_resource target)
    set(svg ${PROJECT_SOURCE_DIR}/ui/images/lexivane.svg)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/windows-icon)
    set(LEXIVANE_ICO ${folder}/lexivane.ico)
    set(render)
    set(pngs)
    foreach(size 16 24 32 48 256)
        list(APPEND render COMMAND ${LEXIVANE_RSVG_CONVERT} -w ${size} -h ${size}
            -o ${folder}/${size}.png ${svg})
        list(APPEND pngs ${folder}/${size}.png)
    endforeach()
    add_custom_command(OUTPUT ${LEXIVANE_ICO}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        ${render}
        COMMAND ${LEXIVANE_MAGICK} ${pngs} ${LEXIVANE_ICO}
        DEPENDS ${svg}
        COMMENT "Making the Windows application icon"
        VERBATIM)
    configure_file(${PROJECT_SOURCE_DIR}/app/lexivane.rc.in ${folder}/lexivane.rc @ONLY)
    set_source_files_properties(${folder}/lexivane.rc PROPERTIES OBJECT_DEPENDS ${LEXIVANE_ICO})
    target_sources(${target} PRIVATE ${folder}/lexivane.rc)
endfunction()
