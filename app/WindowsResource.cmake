# The Windows program's resource: the application icon, made from our SVG
# at build time (rsvg-convert draws each size, ImageMagick packs them into
# an .ico), the version information, the application manifest (common
# controls 6, per-monitor DPI awareness) and the banner and toolbar pictures
# (ui/win32/ResourceIds.h), compiled by the resource compiler and linked into
# TARGET.
find_program(LEXIVANE_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(LEXIVANE_MAGICK NAMES magick convert REQUIRED)

# The window's pictures as raw 32-bit pixels (blue, green, red, alpha; top
# row first) at 100, 150 and 200 %: rsvg-convert draws the SVG, ImageMagick
# writes the pixels. Raw pixels need no decoder in the program and keep the
# alpha exactly, which a BMP's header variants do not promise. Appends the
# resource lines to the variable RC_LINES and the files to PICTURES.
function(lexivane_render_window_pictures folder rc_lines_var pictures_var)
    set(images ${PROJECT_SOURCE_DIR}/ui/images)
    # The toolbar's image list in the order of the image indexes of
    # ui/ToolBarButtons.h: the English flag, the arrow, then the other
    # languages' flags in the table's order.
    set(tool_images ${LEXIVANE_LANGUAGE_English_FLAG} arrow-right.svg)
    foreach(language ${LEXIVANE_LANGUAGES})
        if(NOT language STREQUAL "English")
            list(APPEND tool_images ${LEXIVANE_LANGUAGE_${language}_FLAG})
        endif()
    endforeach()
    set(lines "")
    set(pictures)
    set(place 0)
    foreach(percent 100 150 200)
        math(EXPR base "500 + 20 * ${place}")
        # The banner, 366 × 50 at 100 %, drawn on white as the panel is.
        math(EXPR width "366 * ${percent} / 100")
        math(EXPR height "50 * ${percent} / 100")
        set(raw ${folder}/banner-${percent}.bgra)
        add_custom_command(OUTPUT ${raw}
            COMMAND ${LEXIVANE_RSVG_CONVERT} -w ${width} -h ${height}
                -o ${folder}/banner-${percent}.png ${images}/banner.svg
            COMMAND ${LEXIVANE_MAGICK} ${folder}/banner-${percent}.png -background white
                -flatten -depth 8 BGRA:${raw}
            DEPENDS ${images}/banner.svg
            COMMENT "Drawing the banner at ${percent} %"
            VERBATIM)
        string(APPEND lines "${base} RCDATA \"${raw}\"\n")
        list(APPEND pictures ${raw})
        math(EXPR side "32 * ${percent} / 100")
        set(index 0)
        foreach(svg ${tool_images})
            math(EXPR id "${base} + 1 + ${index}")
            set(raw ${folder}/tool-${index}-${percent}.bgra)
            add_custom_command(OUTPUT ${raw}
                COMMAND ${LEXIVANE_RSVG_CONVERT} -w ${side} -h ${side}
                    -o ${folder}/tool-${index}-${percent}.png ${images}/${svg}
                COMMAND ${LEXIVANE_MAGICK} ${folder}/tool-${index}-${percent}.png
                    -depth 8 BGRA:${raw}
                DEPENDS ${images}/${svg}
                COMMENT "Drawing toolbar image ${index} at ${percent} %"
                VERBATIM)
            string(APPEND lines "${id} RCDATA \"${raw}\"\n")
            list(APPEND pictures ${raw})
            math(EXPR index "${index} + 1")
        endforeach()
        math(EXPR place "${place} + 1")
    endforeach()
    set(${rc_lines_var} "${lines}" PARENT_SCOPE)
    set(${pictures_var} ${pictures} PARENT_SCOPE)
endfunction()

function(lexivane_add_windows_resource target)
    set(svg ${PROJECT_SOURCE_DIR}/ui/images/lexivane.svg)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/windows-icon)
    set(LEXIVANE_ICO ${folder}/lexivane.ico)
    set(render)
    set(pngs)
    # The desktop's sizes, and 256 for the large views of Windows' own.
    foreach(size ${LEXIVANE_ICON_SIZES} 256)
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
    file(MAKE_DIRECTORY ${folder})
    lexivane_render_window_pictures(${folder} picture_lines pictures)
    set(manifest ${PROJECT_SOURCE_DIR}/app/win32/lexivane.exe.manifest)
    # 1 is the program's own manifest, 24 the manifest resource type.
    set(LEXIVANE_WINDOW_RESOURCES "1 24 \"${manifest}\"\n${picture_lines}")
    set(depends ${LEXIVANE_ICO} ${pictures} ${manifest})
    configure_file(${PROJECT_SOURCE_DIR}/app/lexivane.rc.in ${folder}/lexivane.rc @ONLY)
    set_source_files_properties(${folder}/lexivane.rc PROPERTIES OBJECT_DEPENDS "${depends}")
    target_sources(${target} PRIVATE ${folder}/lexivane.rc)
endfunction()
