# Installs the build into PREFIX and checks what a desktop needs: the program, a desktop entry named
# by the application id that starts the installed program with the launch-argument field code, and
# the icon of that name in the hicolor theme. desktop-file-validate checks the entry when present.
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

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/${APP_ID}.desktop
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate:\n${output}")
  endif()
endif()
