# `cmake --install` (and `make install`): the two programs, the plug-in
# module, its resources, the documentation, and the desktop application's
# entry, icon and association with SVG files. The programs find the module
# and the resources from their own folder (platform/core/Installation.cpp),
# so DESTDIR and a prefix given at install time both work.

install(TARGETS ovrettes ovrettes-atelier RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS Ovrettes LIBRARY DESTINATION ${OVRETTES_INSTALL_MODULE_DIR})

file(GLOB ovrettes_resources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.json
    ${CMAKE_SOURCE_DIR}/resources/*.png ${CMAKE_SOURCE_DIR}/resources/*.aiff)
install(FILES ${ovrettes_resources} DESTINATION ${OVRETTES_INSTALL_RESOURCE_DIR})

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/scripts.md
    ${CMAKE_SOURCE_DIR}/docs/dump.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/ovrettes)

# The MimeType line of the entry makes the application an "open with"
# choice for SVG files; the desktop's caches pick it up.
install(FILES ${CMAKE_SOURCE_DIR}/apps/atelier/desktop/ovrettes-atelier.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/apps/atelier/desktop/ovrettes-atelier.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
