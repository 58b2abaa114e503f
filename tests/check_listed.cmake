# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the build lists every source file: each .cpp and .h under src/<folder>/ is named in that
# folder's CMakeLists.txt, and each test .cpp under tests/<folder>/ in the CMakeLists.txt of tests/ (or of
# tests/support/). A file the lists miss would not be compiled, or its tests would never run.
#   cmake -DROOT=<repo> -P check_listed.cmake

set(faults "")
file(GLOB sources RELATIVE ${ROOT}/src ${ROOT}/src/*/*.cpp ${ROOT}/src/*/*.h)
foreach(source ${sources})
  string(REGEX MATCH "^[^/]+" folder "${source}")
  get_filename_component(name ${source} NAME)
  set(list_file ${ROOT}/src/${folder}/CMakeLists.txt)
  set(listed "")
  if(EXISTS ${list_file})
    file(READ ${list_file} listed)
  endif()
  string(REGEX MATCH "(^|[ \t\n(])${name}([ \t\n)]|$)" found "${listed}")
  if(NOT found)
    list(APPEND faults "src/${source}: not listed in src/${folder}/CMakeLists.txt")
  endif()
endforeach()

file(READ ${ROOT}/tests/CMakeLists.txt test_lists)
file(READ ${ROOT}/tests/support/CMakeLists.txt support_list)
file(GLOB tests RELATIVE ${ROOT}/tests ${ROOT}/tests/*/*.cpp)
foreach(test ${tests})
  get_filename_component(name ${test} NAME)
  string(REGEX MATCH "(^|[ \t\n(])${test}([ \t\n)]|$)" found "${test_lists}")
  if(NOT found AND test MATCHES "^support/")
    string(REGEX MATCH "(^|[ \t\n(])${name}([ \t\n)]|$)" found "${support_list}")
  endif()
  if(NOT found)
    list(APPEND faults "tests/${test}: not listed in tests/CMakeLists.txt")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Source files the build does not list:\n  ${text}")
endif()
