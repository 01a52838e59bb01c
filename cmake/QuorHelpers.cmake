# Shared compile settings and small helpers used by every target.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_library(quor_options INTERFACE)
target_compile_options(quor_options INTERFACE -Wall -Wextra)
# g++ 12 reports -Wrestrict inside std::string's operator+ when optimising
# (a known false positive of that release); it says nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(quor_options INTERFACE -Wno-restrict)
endif()
if(QUOR_WERROR)
  target_compile_options(quor_options INTERFACE -Werror)
endif()
if(QUOR_SANITIZE)
  target_compile_options(quor_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(quor_options INTERFACE -fsanitize=address,undefined)
endif()

# Debug and sanitizer trees link our libraries as shared objects: every test
# binary would otherwise carry its own copy of nearly the whole game (with the
# sanitizers' metadata that is half a gigabyte each). Release stays static.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(QUOR_LIBRARY_KIND SHARED)
else()
  set(QUOR_LIBRARY_KIND STATIC)
endif()

# quor_add_library(NAME [SOURCES...] [DEPS...]): a library of our own code
# with src/ as its include root.
function(quor_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} ${QUOR_LIBRARY_KIND} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC quor_options ${ARG_DEPS})
endfunction()

# quor_add_test(NAME SOURCES... DEPS... [LABELS...] [ENVIRONMENT VAR=VALUE...]): one
# GoogleTest binary registered with CTest, its tests carrying the labels and
# environment given.
function(quor_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE quor_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    QUOR_TEST_CONTENT_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    QUOR_CONTENT_DIR="${QUOR_CONTENT_DIR}")
  set(properties TIMEOUT 300)
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  if(ARG_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# Adds every immediate subfolder of the current folder that has a CMakeLists.txt,
# so a new module is picked up without editing a shared list.
macro(quor_add_subfolders)
  file(GLOB _quor_children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _quor_children)
  foreach(_child ${_quor_children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()
