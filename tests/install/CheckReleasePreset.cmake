# Configures the release preset into BUILD_DIR and checks that the development switch is off and that
# no target is compiled with it: the override of the service hosts (QORV_SERVICE_HOSTS) and of the
# refresh period is compiled out of what `cmake --install` ships. Only configures: nothing is built.
file(REMOVE_RECURSE ${BUILD_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --preset release -S ${SOURCE_DIR} -B ${BUILD_DIR}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the release preset failed:\n${output}")
endif()

file(STRINGS ${BUILD_DIR}/CMakeCache.txt development REGEX "^QORV_DEVELOPMENT:")
if(NOT development STREQUAL "QORV_DEVELOPMENT:BOOL=OFF")
  message(FATAL_ERROR "the release preset configures ${development}")
endif()

# Every compilation of the service client (where the host override lives) and of the program, none
# with the development definition.
file(READ ${BUILD_DIR}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(api 0)
foreach(i RANGE ${last})
  string(JSON command GET "${commands}" ${i} command)
  if(command MATCHES "-DQORV_DEVELOPMENT")
    string(JSON file GET "${commands}" ${i} file)
    message(FATAL_ERROR "compiled with QORV_DEVELOPMENT in the release preset: ${file}")
  endif()
  if(command MATCHES "src/api/CMakeFiles/qorv_api")
    math(EXPR api "${api} + 1")
  endif()
endforeach()
if(api EQUAL 0)
  message(FATAL_ERROR "no compilation of the service client (qorv_api) in ${BUILD_DIR}/compile_commands.json")
endif()
file(REMOVE_RECURSE ${BUILD_DIR})
