# What `cmake --install` puts on a Linux desktop: the program, its desktop entry (named by the
# application id, so that notifications and the session bus are matched to it), its AppStream
# metainfo and its icon in the hicolor theme. Every QML module and resource is linked into the
# program, so it needs nothing else.
include(GNUInstallDirs)

# A development build (QORV_DEVELOPMENT: the dev and bench presets) lets the environment replace the
# service hosts: it is never installed. The refusal comes before the program, so nothing of it lands
# in the prefix. The desktop entry and icons (component "desktop") hold no code and install alone.
if(QORV_DEVELOPMENT)
  install(CODE "message(FATAL_ERROR \"${CMAKE_BINARY_DIR} is a development build (QORV_DEVELOPMENT=ON), which must not be \
installed: build and install the release preset (scripts/build release; cmake --install build/release)\")")
endif()
install(TARGETS qorvalynx RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(_qorv_desktop_dir ${CMAKE_SOURCE_DIR}/src/resources/Desktop)
set(_qorv_desktop_entry ${CMAKE_BINARY_DIR}/desktop/${QORV_APP_ID}.desktop)
# The entry names the program where it is installed: the prefix is known only when installing
# (`cmake --install <build> --prefix <folder>`).
install(CODE "
  set(QORV_APP_ID \"${QORV_APP_ID}\")
  set(QORV_DESKTOP_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/qorvalynx\")
  configure_file(\"${_qorv_desktop_dir}/qorvalynx.desktop.in\" \"${_qorv_desktop_entry}\" @ONLY)
" COMPONENT desktop)
install(FILES ${_qorv_desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)

# What software centres show (AppStream metainfo, named by the application id). Its screenshots are
# the pictures of src/resources/Desktop/screenshots, published under QORV_SCREENSHOTS_URL.
set(QORV_SCREENSHOTS_URL "https://${QORV_WEB_HOST}/screenshots" CACHE STRING
  "Address (https) under which the pictures of src/resources/Desktop/screenshots are published")
set(_qorv_metainfo ${CMAKE_BINARY_DIR}/desktop/${QORV_APP_ID}.metainfo.xml)
configure_file(${_qorv_desktop_dir}/qorvalynx.metainfo.xml.in ${_qorv_metainfo} @ONLY)
install(FILES ${_qorv_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop)

install(FILES ${_qorv_desktop_dir}/qorvalynx.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${QORV_APP_ID}.svg COMPONENT desktop)
foreach(_size 48 128 256)
  install(FILES ${_qorv_desktop_dir}/icons/qorvalynx-${_size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps RENAME ${QORV_APP_ID}.png COMPONENT desktop)
endforeach()
