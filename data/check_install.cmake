# Installs the build into a scratch prefix and checks that each file stands where a Linux desktop looks:
#   cmake -DBUILD_DIR=... -DAPP_ID=... -DEXECUTABLE=... -DBINDIR=bin -DDATADIR=share -P check_install.cmake
set(prefix ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(expected
    ${BINDIR}/${EXECUTABLE}
    ${DATADIR}/applications/${APP_ID}.desktop
    ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
    ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(file IN LISTS expected)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(NOT IS_DIRECTORY ${prefix}/${BINDIR} OR IS_DIRECTORY ${prefix}/${BINDIR}/${EXECUTABLE})
  message(FATAL_ERROR "the program is not a file in ${BINDIR}")
endif()

# The launcher starts the installed program by name and shows the installed icon.
file(READ ${prefix}/${DATADIR}/applications/${APP_ID}.desktop desktop)
foreach(line "Exec=${EXECUTABLE}" "Icon=${APP_ID}")
  string(FIND "${desktop}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the line ${line}")
  endif()
endforeach()
file(REMOVE_RECURSE ${prefix})
