# `cmake --install build` lays out a game that finds its data from wherever the program is.

# A player needs no symbols for a debugger, and without them the program is a third smaller, as with --strip.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS huemend RUNTIME DESTINATION bin)
install(DIRECTORY ${HUEMEND_DATA_DIR}/ resources/ DESTINATION share/huemend
        PATTERN Textures EXCLUDE PATTERN Scores EXCLUDE PATTERN LevelKit EXCLUDE PATTERN *.level EXCLUDE
        PATTERN *.desktop EXCLUDE)
install(FILES resources/huemend.desktop DESTINATION share/applications)
install(FILES ${HUEMEND_DATA_DIR}/Atlas/Textures-UI-AppIcon-0.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME huemend.png)
