# Checks the translations of the launcher entry and the AppStream metadata: every English text of the two
# files (as the build wrote them) has a finished translation in each language's catalog, and the translated
# files the build made carry each language.
#   cmake -DPO_DIR=<po> -DLANGUAGES=de,es -DENGLISH_FILES=<a.desktop>,<a.metainfo.xml>
#         -DDESKTOP_FILE=<built .desktop> -DMETAINFO_FILE=<built .metainfo.xml> -DSCRATCH=<dir>
#         -P check_translations.cmake
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
string(REPLACE "," ";" ENGLISH_FILES "${ENGLISH_FILES}")
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(faults "")

# The texts as they stand now, not as po/mathdrill.pot last saw them: a new English text shows up here.
execute_process(COMMAND xgettext --no-location -o ${SCRATCH}/current.pot ${ENGLISH_FILES}
                RESULT_VARIABLE result ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "xgettext failed:\n${output}")
endif()
foreach(language IN LISTS LANGUAGES)
  # msgcmp counts an untranslated or fuzzy message as missing.
  execute_process(COMMAND msgcmp ${PO_DIR}/${language}.po ${SCRATCH}/current.pot
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    list(APPEND faults "po/${language}.po does not translate every text (run the update_po target):\n${output}")
  endif()
  execute_process(COMMAND msgfmt --check --statistics -o /dev/null ${PO_DIR}/${language}.po
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR output MATCHES "untranslated|fuzzy")
    list(APPEND faults "po/${language}.po: ${output}")
  endif()
endforeach()

file(READ ${DESKTOP_FILE} desktop)
file(READ ${METAINFO_FILE} metainfo)
foreach(language IN LISTS LANGUAGES)
  foreach(key IN ITEMS Name GenericName Comment Keywords)
    if(NOT desktop MATCHES "\n${key}\\[${language}\\]=[^\n]+\n")
      list(APPEND faults "${DESKTOP_FILE}: no ${key}[${language}]")
    endif()
  endforeach()
  foreach(element IN ITEMS summary p li caption keyword)
    if(NOT metainfo MATCHES "<${element} xml:lang=\"${language}\">")
      list(APPEND faults "${METAINFO_FILE}: no <${element}> in ${language}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Translations of the desktop data:\n  ${text}")
endif()
