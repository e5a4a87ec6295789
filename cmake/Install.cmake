# Installation where Debian puts a game: the real executable with its help files and translations
# beside it in a folder of its own (the program looks for them in its own folder), a launcher that
# links to it among the games, the manual page in English and in German, the package's copyright
# and changelog, and what a desktop needs to list and launch it.

set(DOTRUNE_INSTALL_GAMESDIR games CACHE STRING "Folder of the launcher, under the prefix")
set(DOTRUNE_INSTALL_PRIVATEDIR lib/games/dotrune CACHE STRING
    "Folder of the executable and its help file, under the prefix")
set(DOTRUNE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/dotrune)

# The program uses only libraries of the system, so the installed one carries no run path that
# would let a library lying beside it stand in for them.
set_target_properties(dotrune PROPERTIES INSTALL_RPATH "")
install(TARGETS dotrune RUNTIME DESTINATION ${DOTRUNE_INSTALL_PRIVATEDIR})
install(FILES ${DOTRUNE_HELP_FILES} DESTINATION ${DOTRUNE_INSTALL_PRIVATEDIR})
install(FILES ${DOTRUNE_QM_FILES} ${DOTRUNE_LANGUAGE_FONTS} DESTINATION ${DOTRUNE_INSTALL_PRIVATEDIR}/translations)

# A stripped program keeps no compiler's note of its version either, as Debian's own tools strip.
install(CODE "
    set(program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${DOTRUNE_INSTALL_PRIVATEDIR}/dotrune\")
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                --strip-unneeded \"\${program}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")

# The launcher is a relative link, so that the installed tree can be moved as a whole.
file(RELATIVE_PATH DOTRUNE_LAUNCHER_TARGET /${DOTRUNE_INSTALL_GAMESDIR} /${DOTRUNE_INSTALL_PRIVATEDIR}/dotrune)
install(CODE "
    set(games \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${DOTRUNE_INSTALL_GAMESDIR}\")
    file(MAKE_DIRECTORY \"\${games}\")
    message(STATUS \"Installing: \${games}/dotrune -> ${DOTRUNE_LAUNCHER_TARGET}\")
    file(CREATE_LINK ${DOTRUNE_LAUNCHER_TARGET} \"\${games}/dotrune\" SYMBOLIC)")

# The changelog compressed as the manual page is.
set(DOTRUNE_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(
    OUTPUT ${DOTRUNE_CHANGELOG_GZ}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/ChangeLog ${PROJECT_BINARY_DIR}/changelog
    COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/changelog
    DEPENDS ${PROJECT_SOURCE_DIR}/ChangeLog
    COMMENT "Compressing the changelog")
add_custom_target(dotrune_changelog ALL DEPENDS ${DOTRUNE_CHANGELOG_GZ})

install(FILES ${DOTRUNE_MANPAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${DOTRUNE_MANPAGE_DE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man6)
# The copyright and the lintian overrides are the Debian package's, which debhelper installs from
# debian/ to the same places.
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${DOTRUNE_CHANGELOG_GZ} DESTINATION ${DOTRUNE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/debian/dotrune.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME dotrune)

install(FILES ${PROJECT_SOURCE_DIR}/assets/${DOTRUNE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/${DOTRUNE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS DOTRUNE_ICON_SIZES)
    install(FILES ${DOTRUNE_ICON_${size}}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${DOTRUNE_APP_ID}.png)
endforeach()
install(FILES ${DOTRUNE_SCALABLE_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${DOTRUNE_APP_ID}.svg)
install(FILES ${DOTRUNE_SYMBOLIC_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/symbolic/apps
        RENAME ${DOTRUNE_APP_ID}-symbolic.svg)
