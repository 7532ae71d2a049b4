# What `cmake --install` puts on a Linux desktop: the program, its desktop entry (named by the
# application id, so that notifications and the session bus are matched to it) and its icon in the
# hicolor theme. Every QML module and resource is linked into the program, so it needs nothing else.
include(GNUInstallDirs)

install(TARGETS qorvalynx RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(_qorv_desktop_dir ${CMAKE_SOURCE_DIR}/src/resources/Desktop)
set(_qorv_desktop_entry ${CMAKE_BINARY_DIR}/desktop/${QORV_APP_ID}.desktop)
# The entry names the program where it is installed: the prefix is known only when installing
# (`cmake --install <build> --prefix <folder>`).
install(CODE "
  set(QORV_APP_ID \"${QORV_APP_ID}\")
  set(QORV_DESKTOP_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/qorvalynx\")
  configure_file(\"${_qorv_desktop_dir}/qorvalynx.desktop.in\" \"${_qorv_desktop_entry}\" @ONLY)
")
install(FILES ${_qorv_desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

install(FILES ${_qorv_desktop_dir}/qorvalynx.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${QORV_APP_ID}.svg)
foreach(_size 48 128 256)
  install(FILES ${_qorv_desktop_dir}/icons/qorvalynx-${_size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps RENAME ${QORV_APP_ID}.png)
endforeach()
