# Packages the build as someone would on a fresh machine: a home folder with nothing in it, so no git
# identity, and no DEBFULLNAME, DEBEMAIL or any other variable of Debian's tools. A fresh configure of
# the sources must name the project's maintainer, and scripts/package must build and check the package:
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DPROJECT_MAINTAINER='Name <address>'
#         -DMAINTAINER='the build's maintainer' -P check_package.cmake
set(scratch ${BUILD_DIR}/package-check)
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch}/home)
# Only what finding the tools needs; everything else (DEB*, EMAIL, GIT_*, XDG_CONFIG_HOME) stays unset.
set(bare_environment env -i PATH=$ENV{PATH} HOME=${scratch}/home GIT_CONFIG_NOSYSTEM=1)

execute_process(COMMAND ${bare_environment} ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${scratch}/build
                        -DMATHDRILL_BUILD_TESTS=OFF
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a fresh configure without an identity failed:\n${output}")
endif()
file(STRINGS ${scratch}/build/CMakeCache.txt cached REGEX "^MATHDRILL_PACKAGE_MAINTAINER:")
if(NOT cached STREQUAL "MATHDRILL_PACKAGE_MAINTAINER:STRING=${PROJECT_MAINTAINER}")
  message(FATAL_ERROR "a fresh configure names \"${cached}\" as the maintainer, not \"${PROJECT_MAINTAINER}\"")
endif()
file(REMOVE_RECURSE ${scratch}/build)

execute_process(COMMAND ${bare_environment} ${SOURCE_DIR}/scripts/package ${BUILD_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scripts/package ${BUILD_DIR} failed (status ${result}):\n${output}")
endif()
# The package's path is the last line the script prints.
string(STRIP "${output}" deb)
string(REGEX REPLACE ".*\n" "" deb "${deb}")
execute_process(COMMAND dpkg-deb -f ${deb} Maintainer OUTPUT_VARIABLE maintainer OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT maintainer STREQUAL MAINTAINER)
  message(FATAL_ERROR "${deb} names \"${maintainer}\" as its maintainer, not \"${MAINTAINER}\"")
endif()
