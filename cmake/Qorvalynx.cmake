# Shared build rules of the Qorvalynx libraries, tests and tools.

function(qorv_target_defaults target)
  target_compile_definitions(${target} PRIVATE
    QT_NO_URL_CAST_FROM_STRING QT_USE_QSTRINGBUILDER QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
  # -Wsubobject-linkage takes every source of a unity batch but the first for a header and flags its
  # file-local types; in a source file they are fine.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-subobject-linkage)
endfunction()

# One precompiled header for every target: a small host library builds it once and the others reuse
# it, so a build holds one header image instead of one per target. All targets share the compile
# options it depends on (C++20 with coroutines, position-independent code, the same warnings).
add_library(qorv_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(qorv_pch PRIVATE Qt6::Core simdjson::simdjson nlohmann_json::nlohmann_json)
qorv_target_defaults(qorv_pch)
target_precompile_headers(qorv_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
set_target_properties(qorv_pch PROPERTIES UNITY_BUILD OFF)

function(qorv_use_pch target)
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} REUSE_FROM qorv_pch)
    # the header image holds simdjson's inline code, which calls into its library
    target_link_libraries(${target} PRIVATE simdjson::simdjson)
  endif()
endfunction()

# qorv_add_library(<name> DEPS <targets...>)
# One static library per subsystem; its sources are every .cpp/.h below the current folder.
function(qorv_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT _srcs MATCHES "\\.cpp")
    # A library that has no code yet still builds, so that its dependants can link it.
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp "// no sources yet\n")
    list(APPEND _srcs ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
  endif()
  add_library(${name} STATIC ${_srcs})
  # In an existing build folder the moc step reruns only when a header it has already scanned
  # changes, so a header added later would never be scanned. When the set of headers changes,
  # drop the step's stamp so that it scans them all again.
  set(_headers ${_srcs})
  list(FILTER _headers INCLUDE REGEX "\\.h$")
  string(MD5 _headers_hash "${_headers}")
  if(NOT "${_headers_hash}" STREQUAL "${QORV_HEADERS_${name}}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    set(QORV_HEADERS_${name} "${_headers_hash}" CACHE INTERNAL "")
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  qorv_target_defaults(${name})
  qorv_use_pch(${name})
endfunction()

# qorv_add_gtest(<name> DEPS <targets...> [DIR <folder>] [NO_TEST])
# One GoogleTest executable; sources are every .cpp below the folder (default: the current one)
# except files under a "qml" sub-folder. It runs as one CTest entry of its name, unless NO_TEST
# (the caller adds its entries).
function(qorv_add_gtest name)
  cmake_parse_arguments(ARG "NO_TEST" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h ${ARG_DIR}/*.qrc)
  list(FILTER _srcs EXCLUDE REGEX "/qml/")
  if(NOT _srcs MATCHES "\\.cpp")
    # No tests yet: no executable.
    return()
  endif()
  add_executable(${name} ${_srcs} ${CMAKE_SOURCE_DIR}/tests/common/TestMain.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock Qt6::Test)
  target_compile_definitions(${name} PRIVATE
    QORV_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    QORV_SHARED_TESTDATA_DIR="${CMAKE_SOURCE_DIR}/../shared/testdata")
  qorv_target_defaults(${name})
  qorv_use_pch(${name})
  if(NOT ARG_NO_TEST)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
  endif()
endfunction()

# qorv_add_quick_test(<name> DIR <folder with tst_*.qml> SOURCES <setup.cpp> DEPS <targets...>)
# A Qt Quick Test executable; the setup source holds QUICK_TEST_MAIN_WITH_SETUP.
function(qorv_add_quick_test name)
  cmake_parse_arguments(ARG "" "DIR" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt6::QuickTest Qt6::Quick Qt6::Qml)
  target_compile_definitions(${name} PRIVATE QUICK_TEST_SOURCE_DIR="${ARG_DIR}")
  qorv_target_defaults(${name})
  add_test(NAME ${name} COMMAND ${name} -input ${ARG_DIR} -import ${CMAKE_BINARY_DIR}/qml)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# qorv_publish_metatypes(<library> [TEMPLATE_BASES <Template>=<Base> ...])
# A library without QML of its own whose classes QML reads (the view models, the foundation's bases,
# the bindable strings) publishes its metatypes: the QML modules that link it read them as foreign
# types, so the type information of its QML_FOREIGN registrations and of properties typed with its
# classes holds their properties, signals and bases. What they read is a copy in which a class
# template's name as a base is replaced by the template's own base (TEMPLATE_BASES: a template has no
# metaobject, so that is the base at run time); a base written without its namespace stops the build.
function(qorv_publish_metatypes target)
  cmake_parse_arguments(ARG "" "" "TEMPLATE_BASES" ${ARGN})
  qt6_extract_metatypes(${target} OUTPUT_FILES _metatypes)
  get_filename_component(_dir ${_metatypes} DIRECTORY)
  set(_resolved ${_dir}/${target}_resolved_metatypes.json)
  add_custom_command(
    OUTPUT ${_resolved}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/resolve_metatype_bases.py
            ${_metatypes} ${_resolved} ${ARG_TEMPLATE_BASES}
    DEPENDS ${_metatypes} ${CMAKE_SOURCE_DIR}/cmake/resolve_metatype_bases.py
    COMMENT "Resolving the bases in the metatypes of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${_resolved})
  # The QML modules that link the library read the copy, not the file qt6_extract_metatypes names.
  get_target_property(_interface ${target} INTERFACE_SOURCES)
  string(REPLACE "${_metatypes}" "${_resolved}" _interface "${_interface}")
  set_property(TARGET ${target} PROPERTY INTERFACE_SOURCES "${_interface}")
endfunction()
