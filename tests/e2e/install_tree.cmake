# Installs the build tree into an empty prefix and checks that exactly the expected files arrive:
# the program with its help files, translations (not the tests' pseudo-locale) and Japanese font
# beside it in a folder of its own and a launcher that links to it, the manual page, the copyright,
# changelog and lintian overrides, the desktop entry, the AppStream metadata and the icons at their
# sizes, scalable and symbolic; the program carries no run path.
#
#   cmake -DBUILD_DIR=... -DPREFIX=... -DGAMESDIR=... -DPRIVATEDIR=... -DMANDIR=... -DDATADIR=...
#         -DAPP_ID=... -DICON_SIZES=... -DLANGUAGES=... -P install_tree.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected
    ${GAMESDIR}/dotrune
    ${PRIVATEDIR}/dotrune
    ${PRIVATEDIR}/DotruneHelp.hlp
    ${MANDIR}/man6/dotrune.6.gz
    ${MANDIR}/de/man6/dotrune.6.gz
    ${DATADIR}/doc/dotrune/copyright
    ${DATADIR}/doc/dotrune/changelog.gz
    ${DATADIR}/lintian/overrides/dotrune
    ${DATADIR}/applications/${APP_ID}.desktop
    ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
    ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg
    ${DATADIR}/icons/hicolor/symbolic/apps/${APP_ID}-symbolic.svg
    ${PRIVATEDIR}/translations/dotrune_ja.ttf)
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
foreach(language IN LISTS LANGUAGES)
    list(APPEND expected ${PRIVATEDIR}/DotruneHelp.${language}.hlp ${PRIVATEDIR}/translations/dotrune_${language}.qm)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installed "${installed}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

execute_process(COMMAND test -x ${PREFIX}/${PRIVATEDIR}/dotrune RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PRIVATEDIR}/dotrune is not executable")
endif()
file(READ_SYMLINK ${PREFIX}/${GAMESDIR}/dotrune launcher)
get_filename_component(launched ${launcher} ABSOLUTE BASE_DIR ${PREFIX}/${GAMESDIR})
if(IS_ABSOLUTE "${launcher}" OR NOT launched STREQUAL "${PREFIX}/${PRIVATEDIR}/dotrune")
    message(FATAL_ERROR "${GAMESDIR}/dotrune links to ${launcher}, not relatively to ${PRIVATEDIR}/dotrune")
endif()

# Each translated help names its language, as a browser and a screen reader read it (pt-BR for
# pt_BR), and its encoding.
foreach(language IN LISTS LANGUAGES)
    string(REPLACE "_" "-" tag ${language})
    file(READ ${PREFIX}/${PRIVATEDIR}/DotruneHelp.${language}.hlp help)
    if(NOT help MATCHES "^<html lang=\"${tag}\">\n<head>\n<meta charset=\"utf-8\">")
        message(FATAL_ERROR "DotruneHelp.${language}.hlp does not begin as a help in ${tag}, in UTF-8")
    endif()
endforeach()

# A PNG's width and height are the two 32-bit big-endian numbers at byte 16.
foreach(size IN LISTS ICON_SIZES)
    set(icon ${PREFIX}/${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    file(READ ${icon} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${icon} is not a ${size}x${size} PNG (${width}x${height})")
    endif()
endforeach()

execute_process(COMMAND readelf --dynamic ${PREFIX}/${PRIVATEDIR}/dotrune OUTPUT_VARIABLE dynamic)
if(dynamic MATCHES "RPATH|RUNPATH")
    message(FATAL_ERROR "the installed program carries a run path:\n${dynamic}")
endif()
