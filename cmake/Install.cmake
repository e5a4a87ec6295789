# Installation into a GNU-style prefix: the program with its help file beside it (the program
# looks for its help file in its own folder), and what a desktop needs to list and launch it.

set(DOTRUNE_APP_ID io.dotrune.Dotrune)

# The program uses only libraries of the system, so the installed one carries no run path that
# would let a library lying beside it stand in for them.
set_target_properties(dotrune PROPERTIES INSTALL_RPATH "")
install(TARGETS dotrune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${DOTRUNE_HELP_FILE} DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/assets/${DOTRUNE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/${DOTRUNE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DOTRUNE_ICON_32}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME ${DOTRUNE_APP_ID}.png)
install(FILES ${DOTRUNE_ICON_256}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME ${DOTRUNE_APP_ID}.png)
