# Installs the build into PREFIX and checks what a desktop needs: the program, a desktop entry named
# by the application id that starts the installed program with the launch-argument field code, and
# the icon of that name in the hicolor theme; desktop-file-validate checks the entry, and
# appstreamcli the AppStream metainfo, whose screenshots are pictures the project ships.
# A development build (DEVELOPMENT) must refuse to install and leave no program in the prefix; its
# desktop entry and icons (component "desktop") are checked on their own.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --strip
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(DEVELOPMENT)
  if(result EQUAL 0 OR NOT output MATCHES "is a development build")
    message(FATAL_ERROR "cmake --install of a development build did not refuse:\n${output}")
  endif()
  if(EXISTS ${PREFIX}/bin/qorvalynx)
    message(FATAL_ERROR "the refused install left the program in ${PREFIX}/bin")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --component desktop
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

function(expect_file path)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endfunction()

if(NOT DEVELOPMENT)
  expect_file(bin/qorvalynx)
endif()
expect_file(share/applications/${APP_ID}.desktop)
expect_file(share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size 48 128 256)
  expect_file(share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

file(READ ${PREFIX}/share/applications/${APP_ID}.desktop entry)
foreach(line "[Desktop Entry]" "Type=Application" "Name=Qorvalynx" "Icon=${APP_ID}"
             "Exec=\"${PREFIX}/bin/qorvalynx\" %u" "TryExec=${PREFIX}/bin/qorvalynx")
  string(FIND "${entry}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks \"${line}\":\n${entry}")
  endif()
endforeach()

# The validators of the platform (Debian 12: desktop-file-utils 0.26, appstream 0.16; scripts/setup
# installs both): without them the entry and the metainfo would go unchecked, so their absence fails.
find_program(VALIDATE desktop-file-validate)
if(NOT VALIDATE)
  message(FATAL_ERROR "desktop-file-validate is missing (package desktop-file-utils; scripts/setup installs it)")
endif()
execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/${APP_ID}.desktop
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
# Its hints are suggestions; an error or a warning is a fault of the entry.
if(NOT result EQUAL 0 OR output MATCHES "(error|warning):")
  message(FATAL_ERROR "desktop-file-validate:\n${output}")
endif()

set(metainfo ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
expect_file(share/metainfo/${APP_ID}.metainfo.xml)
find_program(APPSTREAMCLI appstreamcli)
if(NOT APPSTREAMCLI)
  message(FATAL_ERROR "appstreamcli is missing (package appstream; scripts/setup installs it)")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --explain ${metainfo}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate --no-net:\n${output}")
endif()
file(READ ${metainfo} component)
foreach(part "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
             "<content_rating type=\"oars-1.1\">" "<release version=")
  string(FIND "${component}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the metainfo lacks \"${part}\":\n${component}")
  endif()
endforeach()
# Each screenshot it names is a picture the project ships (src/resources/Desktop/screenshots), which
# is what gets published under the address it names.
string(REGEX MATCHALL "<image[^>]*>[^<]+</image>" images "${component}")
list(LENGTH images count)
if(count LESS 2)
  message(FATAL_ERROR "the metainfo names ${count} screenshots; software centres want the main screens:\n${component}")
endif()
foreach(image IN LISTS images)
  string(REGEX REPLACE "^<image[^>]*>([^<]+)</image>$" "\\1" url "${image}")
  get_filename_component(name "${url}" NAME)
  if(NOT EXISTS ${SOURCE_DIR}/src/resources/Desktop/screenshots/${name})
    message(FATAL_ERROR "the metainfo names the screenshot ${url}, which src/resources/Desktop/screenshots does not hold")
  endif()
  string(REGEX MATCH "width=\"([0-9]+)\" height=\"([0-9]+)\"" size "${image}")
  if(size)
    set(width ${CMAKE_MATCH_1})
    set(height ${CMAKE_MATCH_2})
    file(READ ${SOURCE_DIR}/src/resources/Desktop/screenshots/${name} head LIMIT 24 HEX)
    string(SUBSTRING "${head}" 32 8 w)
    string(SUBSTRING "${head}" 40 8 h)
    math(EXPR w "0x${w}")
    math(EXPR h "0x${h}")
    if(NOT w EQUAL width OR NOT h EQUAL height)
      message(FATAL_ERROR "the metainfo gives ${name} as ${width}x${height}; the picture is ${w}x${h}")
    endif()
  endif()
endforeach()
