# Installing the game as a Linux desktop application, and its Debian package.
set(ZEMBARON_APP_ID org.zembaron.ZembaronINT)

install(FILES doc/index.html README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES data/${ZEMBARON_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${ZEMBARON_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Saved games open in the game from a file manager.
install(FILES data/${ZEMBARON_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${ZEMBARON_APP_ID}.xml)

if(ZEMBARON_GUI)
  install(TARGETS zembaron RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS zembaron_sound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/zembaron)
  install(FILES assets/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${ZEMBARON_APP_ID}.svg)
  # The raster icons are made from the scalable one when the game is built.
  set(icon_pngs)
  foreach(size 48 256)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${ZEMBARON_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:render_svg>
              ${PROJECT_SOURCE_DIR}/assets/icon.svg ${png} ${size}
      DEPENDS render_svg ${PROJECT_SOURCE_DIR}/assets/icon.svg
      COMMENT "Drawing the ${size} px icon")
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    list(APPEND icon_pngs ${png})
  endforeach()
  add_custom_target(icons ALL DEPENDS ${icon_pngs})
endif()
install(TARGETS zembaron-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES doc/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR} OPTIONAL)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/doc/changelog > ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/doc/changelog)
add_custom_target(changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)

foreach(page zembaron zembaron-cli)
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.6.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/doc/${page}.6 > ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.6.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/doc/${page}.6)
  list(APPEND manual_pages ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.6.gz)
endforeach()
add_custom_target(manual ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zembaron)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zembaron INT developers")
set(CPACK_PACKAGE_CONTACT "The Zembaron INT developers <games@zembaron.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "property-trading board game for two to four players")
set(CPACK_PACKAGE_DESCRIPTION "Roll the dice, walk your token round a board of forty squares, buy
countries, build houses and a hotel, collect rent, draw cards, go to jail,
mortgage, trade and drive the other players into bankruptcy. Two to four
people share one computer and take turns, in English or Croatian.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs go into the package stripped; their debug information goes into a -dbgsym
# package beside it (the package build keeps -g for that).
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-comic-neue, fonts-dejavu-core, libqt6multimedia6")
# On a Wayland desktop the window is drawn through Qt's own Wayland platform; without it, Qt
# falls back to the desktop's X server (XWayland). The sounds go to a sound server through Qt
# Multimedia's PulseAudio client; without one the game plays on in silence.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, pipewire-pulse | pulseaudio")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zembaron.org/")
include(CPack)
