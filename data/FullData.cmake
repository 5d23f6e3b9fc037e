# The full dictionaries: imports WordNet (English) and FreeDict's six
# English-to-X dictionaries into word lists in the build tree. Beside each
# English-to-X dictionary the importer weighs derived sources: FreeDict's
# X-to-English dictionary read backwards, for Spanish Apertium's
# English-Spanish dictionary, each other language's English dictionary
# through FreeDict's dictionary between the two (German-X and French-X,
# forward or backwards), and for Italian, Portuguese and French Apertium's
# lexicons through Spanish and Catalan. Together they rank each text's
# translations and fill the gaps where they agree, each such text labelled
# with where it comes from. The sources' licence and attribution texts are
# copied into the Files/ folder.
# Included by data/CMakeLists.txt when the sources are installed in
# LEXIVANE_FREEDICT_DIR and LEXIVANE_WORDNET_DIR.
# Each list is made again only when its source files or the importer change.

set(lexivane_wordlist_dir ${CMAKE_BINARY_DIR}/wordlists)
file(MAKE_DIRECTORY ${lexivane_wordlist_dir})

# The importer fits each language's texts into the room a definitions file
# has for entry records (RecordRoom, tools/mkdata/DefinitionsWriter.h); its
# estimate of a record bounds the compiler's, so every file keeps within the
# limit. The longest texts are shortened only when a language passes it.
set(LEXIVANE_WORDLIST_DEPENDS lexivane-import)
# For the tests that check the built data against the real dictionaries.
set_property(GLOBAL PROPERTY LEXIVANE_FULL_DATA ON)

# A source that is missing fails the configuration, not the build.
function(lexivane_require_source path package)
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "${path} is missing: install the Debian package ${package}, "
            "or configure with -DLEXIVANE_SAMPLE_DATA=ON")
    endif()
endfunction()

set(LEXIVANE_HUNSPELL_DIR /usr/share/hunspell CACHE PATH "Where the Hunspell word lists lie")
set(LEXIVANE_APERTIUM_DIR /usr/share/apertium CACHE PATH "Where Apertium's language pairs lie")
set(lexivane_apertium_pairs)
find_program(LEXIVANE_LT_PRINT lt-print)
if(NOT LEXIVANE_LT_PRINT)
    message(FATAL_ERROR "lt-print is missing: install the Debian package lttoolbox-dev, "
        "or configure with -DLEXIVANE_SAMPLE_DATA=ON")
endif()

# Prints the bilingual dictionary FILE of Apertium's PACKAGE as text
# (lt-print) into the build tree; sets ${out} to the printed file. The
# package's copyright statement goes into Files/ as Apertium-PAIR.txt.
function(lexivane_print_apertium package file pair out)
    set(bilingual ${LEXIVANE_APERTIUM_DIR}/${package}/${file})
    lexivane_require_source(${bilingual} ${package})
    set(printed ${lexivane_wordlist_dir}/apertium-${pair}.att)
    if(NOT ${pair} IN_LIST lexivane_apertium_pairs)
        add_custom_command(
            OUTPUT ${printed}
            COMMAND ${LEXIVANE_LT_PRINT} ${bilingual} ${printed}
            DEPENDS ${bilingual}
            COMMENT "Printing Apertium's ${pair} dictionary"
            VERBATIM)
        set(lexivane_apertium_pairs ${lexivane_apertium_pairs} ${pair} PARENT_SCOPE)
    endif()
    set(${out} ${printed} PARENT_SCOPE)
endfunction()

# Apertium's pivots, after the FreeDict ones, in order of trust: through
# Spanish, then through Catalan. Each has Apertium's English-to-pivot
# dictionary and the name its label gives, and is used for the languages
# that have a pivot-to-X dictionary.
set(lexivane_apertium_pivots spa cat)
set(lexivane_apertium_from_english_spa apertium-eng-spa eng-spa.autobil.bin)
set(lexivane_apertium_pivot_name_spa Spanish)
set(lexivane_apertium_spa_to_ita apertium-spa-ita spa-ita.autobil.bin)
set(lexivane_apertium_spa_to_por apertium-es-pt es-pt.autobil.bin)
set(lexivane_apertium_spa_to_fra apertium-fr-es es-fr.autobil.bin)
set(lexivane_apertium_from_english_cat apertium-eng-cat eng-cat.autobil.bin)
set(lexivane_apertium_pivot_name_cat Catalan)
set(lexivane_apertium_cat_to_ita apertium-cat-ita cat-ita.autobil.bin)
set(lexivane_apertium_cat_to_por apertium-por-cat cat-por.autobil.bin)
# WordNet's tag counts put the part of speech an English headword is used
# as most first; the importer reads them with the exception lists beside.
set(lexivane_wordnet_count_files)
foreach(name noun.exc verb.exc adj.exc adv.exc cntlist.rev)
    lexivane_require_source(${LEXIVANE_WORDNET_DIR}/${name} wordnet-base)
    list(APPEND lexivane_wordnet_count_files ${LEXIVANE_WORDNET_DIR}/${name})
endforeach()
set(lexivane_freedict_codes)
set(lexivane_derived_codes)
# FreeDict's dictionaries between two target languages. Each is a pivot
# for both: read forward for its second language (English-German, then
# German-French, for French), read backwards for its first (English-French,
# then German-French backwards, for German).
set(lexivane_freedict_pairs deu-nld deu-fra deu-ita deu-spa deu-por fra-nld fra-ita fra-por)
set(lexivane_freedict_codes_all)
foreach(language ${LEXIVANE_LANGUAGES})
    if(LEXIVANE_LANGUAGE_${language}_FREEDICT)
        list(APPEND lexivane_freedict_codes_all ${LEXIVANE_LANGUAGE_${language}_FREEDICT})
        set(lexivane_language_of_${LEXIVANE_LANGUAGE_${language}_FREEDICT} ${language})
    endif()
endforeach()
foreach(language ${LEXIVANE_LANGUAGES})
    set(code ${LEXIVANE_LANGUAGE_${language}_FREEDICT})
    if(NOT code)
        set(lexivane_wordnet_language ${language})  # the one without a FreeDict code
        continue()
    endif()
    list(APPEND lexivane_freedict_codes ${code})
    set(index ${LEXIVANE_FREEDICT_DIR}/freedict-eng-${code}.index)
    set(dict ${LEXIVANE_FREEDICT_DIR}/freedict-eng-${code}.dict.dz)
    lexivane_require_source(${index} dict-freedict-eng-${code})
    lexivane_require_source(${dict} dict-freedict-eng-${code})
    set(sources ${index} ${dict} ${lexivane_wordnet_count_files})
    # The derived sources in order of trust: the language's own dictionary
    # into English, then each other language's English dictionary through
    # a dictionary between the two. They rank the direct texts and fill
    # their gaps where they agree.
    set(inverse ${LEXIVANE_FREEDICT_DIR}/freedict-${code}-eng)
    set(derived --wordnet-counts ${LEXIVANE_WORDNET_DIR}
        --inverse ${inverse} --inverse-label "[from ${language}-English]")
    list(APPEND lexivane_derived_codes ${code}-eng)
    # English-Spanish runs words together ("billetedebanco"); Spanish's
    # Hunspell word list takes them apart. Apertium's English-Spanish
    # bilingual dictionary, which lt-print prints as text, is the next
    # source, trusted alone.
    if(code STREQUAL spa)
        set(words ${LEXIVANE_HUNSPELL_DIR}/es_ES.dic)
        lexivane_require_source(${words} hunspell-es)
        list(APPEND derived --words ${words})
        list(APPEND sources ${words})
        lexivane_print_apertium(apertium-eng-spa eng-spa.autobil.bin eng-spa printed)
        list(APPEND derived --apertium ${printed} --apertium-label "[from Apertium]")
        list(APPEND sources ${printed})
    endif()
    set(bases ${inverse})
    foreach(other ${lexivane_freedict_codes_all})
        if(other STREQUAL code)
            continue()
        endif()
        set(via ${LEXIVANE_FREEDICT_DIR}/freedict-eng-${other})
        set(label "[via ${lexivane_language_of_${other}}]")
        if(${other}-${code} IN_LIST lexivane_freedict_pairs)
            set(pivot ${LEXIVANE_FREEDICT_DIR}/freedict-${other}-${code})
            list(APPEND derived --pivot-via ${via} --pivot ${pivot} --pivot-label "${label}")
            list(APPEND lexivane_derived_codes ${other}-${code})
        elseif(${code}-${other} IN_LIST lexivane_freedict_pairs)
            set(pivot ${LEXIVANE_FREEDICT_DIR}/freedict-${code}-${other})
            list(APPEND derived --pivot-via ${via} --pivot-reversed ${pivot} --pivot-label "${label}")
            list(APPEND lexivane_derived_codes ${code}-${other})
        else()
            continue()
        endif()
        list(APPEND bases ${pivot})
        list(APPEND sources ${via}.index ${via}.dict.dz)
    endforeach()
    foreach(base ${bases})
        get_filename_component(name ${base} NAME)
        string(REPLACE "freedict-" "dict-freedict-" package ${name})
        lexivane_require_source(${base}.index ${package})
        lexivane_require_source(${base}.dict.dz ${package})
        list(APPEND sources ${base}.index ${base}.dict.dz)
    endforeach()
    foreach(pivot ${lexivane_apertium_pivots})
        if(NOT DEFINED lexivane_apertium_${pivot}_to_${code})
            continue()
        endif()
        lexivane_print_apertium(${lexivane_apertium_from_english_${pivot}} eng-${pivot} to_pivot)
        lexivane_print_apertium(${lexivane_apertium_${pivot}_to_${code}} ${pivot}-${code} from_pivot)
        list(APPEND derived --apertium-pivot-via ${to_pivot} --apertium-pivot ${from_pivot}
            --apertium-pivot-label "[via ${lexivane_apertium_pivot_name_${pivot}}]")
        list(APPEND sources ${to_pivot} ${from_pivot})
    endforeach()
    set(list ${lexivane_wordlist_dir}/${language}.txt)
    add_custom_command(
        OUTPUT ${list}
        COMMAND lexivane-import --name ${language} ${derived} freedict ${index} ${dict} ${list}
        DEPENDS lexivane-import ${sources}
        COMMENT "Importing FreeDict eng-${code} and what fills its gaps for ${language}"
        VERBATIM)
    set(LEXIVANE_WORDLIST_${language} ${list})
    list(APPEND LEXIVANE_WORDLIST_DEPENDS ${sources})
endforeach()

set(wordnet_files)
foreach(pos noun verb adj adv)
    list(APPEND wordnet_files ${LEXIVANE_WORDNET_DIR}/data.${pos} ${LEXIVANE_WORDNET_DIR}/index.${pos})
endforeach()
foreach(file ${wordnet_files})
    lexivane_require_source(${file} wordnet-base)
endforeach()
set(list ${lexivane_wordlist_dir}/${lexivane_wordnet_language}.txt)
add_custom_command(
    OUTPUT ${list}
    COMMAND lexivane-import --name ${lexivane_wordnet_language}
            wordnet ${LEXIVANE_WORDNET_DIR} ${list}
    DEPENDS lexivane-import ${wordnet_files}
    COMMENT "Importing WordNet for ${lexivane_wordnet_language}"
    VERBATIM)
set(LEXIVANE_WORDLIST_${lexivane_wordnet_language} ${list})
list(APPEND LEXIVANE_WORDLIST_DEPENDS ${wordnet_files})

# The licence and attribution texts travel with the definitions files: the
# data step depends on their copies, so whatever builds the data copies them.
# The GPL 3 text is the program's own LICENSE, copied under the name the
# attribution notes give it.
set(lexivane_license_files SOURCES.txt WordNet-3.0-LICENSE.txt GPL-2.txt)
foreach(code ${lexivane_freedict_codes})
    list(APPEND lexivane_license_files FreeDict-eng-${code}.txt)
endforeach()
list(REMOVE_DUPLICATES lexivane_derived_codes)
foreach(pair ${lexivane_derived_codes})
    list(APPEND lexivane_license_files FreeDict-${pair}.txt)
endforeach()
foreach(pair ${lexivane_apertium_pairs})
    list(APPEND lexivane_license_files Apertium-${pair}.txt)
endforeach()
set(lexivane_license_sources)
foreach(file ${lexivane_license_files})
    list(APPEND lexivane_license_sources ${CMAKE_CURRENT_LIST_DIR}/licenses/${file})
endforeach()
list(APPEND lexivane_license_files GPL-3.txt)
list(APPEND lexivane_license_sources ${PROJECT_SOURCE_DIR}/LICENSE)
foreach(file source IN ZIP_LISTS lexivane_license_files lexivane_license_sources)
    add_custom_command(
        OUTPUT ${LEXIVANE_FILES_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${LEXIVANE_FILES_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${LEXIVANE_FILES_DIR}/${file}
        DEPENDS ${source}
        VERBATIM)
    list(APPEND LEXIVANE_WORDLIST_DEPENDS ${LEXIVANE_FILES_DIR}/${file})
endforeach()
