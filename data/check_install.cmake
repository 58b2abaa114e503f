# Installs the build into a scratch prefix and checks that each file stands where a Linux desktop looks:
#   cmake -DBUILD_DIR=... -DAPP_ID=... -DEXECUTABLE=... -DBINDIR=bin -DDATADIR=share -DMANDIR=share/man
#         -DDOCDIR=share/doc/mathdrill -DICON_SIZES=16,32 -DMODULES=lib/mathdrill/a.so,...
#         -DMODULE_DIR_FROM_BIN=../lib/mathdrill -DLANGUAGES=de,es -P check_install.cmake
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
    ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg
    ${MANDIR}/man1/${EXECUTABLE}.1.gz
    ${DOCDIR}/README.md
    ${DOCDIR}/copyright
    ${DOCDIR}/changelog.gz)
string(REPLACE "," ";" MODULES "${MODULES}")
list(APPEND expected ${MODULES})
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
foreach(size IN LISTS ICON_SIZES)
  list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# The installed program finds each module: it looks in MODULE_DIR_FROM_BIN beside its own folder.
file(STRINGS ${prefix}/${BINDIR}/${EXECUTABLE} module_folder ENCODING UTF-16LE REGEX "${MODULE_DIR_FROM_BIN}$")
if(NOT module_folder)
  message(FATAL_ERROR "the program does not look for its modules in ${MODULE_DIR_FROM_BIN}")
endif()
foreach(module IN LISTS MODULES)
  get_filename_component(name ${module} NAME)
  if(NOT EXISTS ${prefix}/${BINDIR}/${MODULE_DIR_FROM_BIN}/${name})
    message(FATAL_ERROR "the program looks for ${name} in ${BINDIR}/${MODULE_DIR_FROM_BIN}, where it is not")
  endif()
endforeach()
if(NOT IS_DIRECTORY ${prefix}/${BINDIR} OR IS_DIRECTORY ${prefix}/${BINDIR}/${EXECUTABLE})
  message(FATAL_ERROR "the program is not a file in ${BINDIR}")
endif()
# Nothing else: no headers, libraries or test programs slip into an install.
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
list(REMOVE_ITEM installed ${expected})
if(installed)
  message(FATAL_ERROR "installed but not expected: ${installed}")
endif()

# Each PNG icon is drawn at the size of its folder: a PNG's width and height are big-endian at bytes 16 and 20.
foreach(size IN LISTS ICON_SIZES)
  file(READ ${prefix}/${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 16 dimensions)
  math(EXPR expected_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" expected_size "${expected_size}")
  string(LENGTH "${expected_size}" digits)
  math(EXPR padding "8 - ${digits}")
  string(REPEAT "0" ${padding} zeros)
  if(NOT dimensions STREQUAL "${zeros}${expected_size}${zeros}${expected_size}")
    message(FATAL_ERROR "the ${size}x${size} icon is not ${size} pixels square (header ${header})")
  endif()
endforeach()

# The launcher starts the installed program by name and shows the installed icon.
file(READ ${prefix}/${DATADIR}/applications/${APP_ID}.desktop desktop)
foreach(line "Exec=${EXECUTABLE}" "Icon=${APP_ID}")
  string(FIND "${desktop}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the line ${line}")
  endif()
endforeach()
# It is named and described in each language of the translations.
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
foreach(language IN LISTS LANGUAGES)
  foreach(key IN ITEMS Name Comment)
    if(NOT desktop MATCHES "\n${key}\\[${language}\\]=[^\n]+\n")
      message(FATAL_ERROR "the installed desktop entry has no ${key}[${language}]")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE ${prefix})
