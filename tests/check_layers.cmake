# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the one-way dependency of the source folders: every project include of a file must name a folder
# that the file's own folder may use, and the engine includes no Qt at all. Checks too that each control
# of a window is named only where it is made.
#   cmake -DSRC=<repo>/src -P check_layers.cmake

# folder -> the folders its files may include (besides their own)
set(allowed_engine "")
set(allowed_model "engine")
set(allowed_ui "engine")
set(allowed_files "model;ui;engine")
set(allowed_records "files;model;ui;engine")
set(allowed_paper "files;model;ui;engine")
set(allowed_puzzles "files;model;ui;engine")
set(allowed_exercise "paper;puzzles;files;model;records;ui;engine")
set(allowed_app "exercise;paper;puzzles;records;files;model;ui;engine")

file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults "")
foreach(source ${sources})
  string(REGEX MATCH "^[^/]+" folder "${source}")
  if(NOT DEFINED allowed_${folder})
    list(APPEND faults "${source}: folder '${folder}' has no place in the layers (add it to tests/check_layers.cmake)")
    continue()
  endif()
  file(STRINGS ${SRC}/${source} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)/")
      set(target "${CMAKE_MATCH_1}")
      if(NOT target STREQUAL folder)
        list(FIND allowed_${folder} "${target}" found)
        if(found EQUAL -1)
          list(APPEND faults "${source}: '${folder}' may not include '${target}' (${line})")
        endif()
      endif()
    elseif(folder STREQUAL "engine" AND line MATCHES "#[ \t]*include[ \t]*<Q")
      list(APPEND faults "${source}: the engine includes Qt (${line})")
    endif()
  endforeach()
endforeach()
# The settings file is opened by its one class only: GameSettings, over SettingsFile's typed reads and safe
# writes. A QSettings made anywhere else would read or write keys behind the class's back.
set(settings_files "model/game_settings.h;model/game_settings.cpp;model/settings_file.h;model/settings_file.cpp")
foreach(source ${sources})
  list(FIND settings_files "${source}" owner)
  if(NOT owner EQUAL -1)
    continue()
  endif()
  file(STRINGS ${SRC}/${source} made REGEX "QSettings[ \t]*[({]|QSettings[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[({;=]")
  foreach(line ${made})
    string(STRIP "${line}" line)
    list(APPEND faults "${source}: QSettings made or handed out outside the settings class (${line})")
  endforeach()
endforeach()
# Modes, levels and question kinds travel as the types of engine/vocabulary.h: a number standing for one
# appears only there and in the store's schema, where the numbers are kept. Caught here: a comparison of a
# kind, level or mode with a number (`kind == 27`, `level != 1`, `mode() == 2`), a number assigned to one
# (`state.level = 2`), a numbered case in a switch on one (`switch (kind) { case 26:`), and a number
# passed to a setter or reader of one (`setMode(1)`, `chooseLevel(2)`, `kindFromNumber(29)`,
# `static_cast<QuestionKind>(26)`).
set(vocabulary_literals
  "[A-Za-z_0-9]*([Kk]ind|[Ll]evel|[Mm]ode)[A-Za-z_0-9]*(\\(\\))?[ \t]*(==|!=|<=|>=|<|>)[ \t]*[0-9]+"
  "[0-9]+([ \t]*(==|!=|<=|>=)|[ \t]+(<|>))[ \t]*[A-Za-z_.>-]*([Kk]ind|[Ll]evel|[Mm]ode)[A-Za-z_0-9]*[ \t]*[^A-Za-z_0-9 \t(<]"
  "[.>](questionKind|mixedKind|kind|level|mode)_?[ \t]*=[ \t]*[0-9]+"
  "switch[ \t]*\\([^)\n]*([Kk]ind|[Ll]evel|[Mm]ode)[^)\n]*\\)[ \t\n]*[{][^}]*case[ \t]+[0-9]+[ \t]*:"
  "(set|choose)(Current|Question)?(Mode|Kind|Level)[ \t]*\\([ \t]*[0-9]+[ \t]*[,)]"
  "(mode|level|kind)FromNumber[ \t]*\\([ \t]*[0-9]+"
  "static_cast<(Mode|Level|QuestionKind)>[ \t]*\\([ \t]*[0-9]+")
foreach(source ${sources})
  if(source STREQUAL "engine/vocabulary.h" OR source MATCHES "schema")
    continue()
  endif()
  file(READ ${SRC}/${source} content)
  string(REGEX REPLACE "//[^\n]*" "" content "${content}")
  string(REPLACE ";" " " content "${content}")  # a match is one element of a list
  foreach(pattern ${vocabulary_literals})
    string(REGEX MATCHALL "${pattern}" hits "${content}")
    foreach(hit ${hits})
      string(REGEX REPLACE "[ \t\n]+" " " hit "${hit}")
      string(LENGTH "${hit}" length)
      if(length GREATER 80)
        string(REGEX MATCH "case[ \t]+[0-9]+[ \t]*:" tail "${hit}")
        string(SUBSTRING "${hit}" 0 40 head)
        set(hit "${head} ... ${tail}")
      endif()
      list(APPEND faults "${source}: a kind, level or mode as a bare number (${hit}), not a type of engine/vocabulary.h")
    endforeach()
  endforeach()
endforeach()

# Each control of a window is named once, where it is made; no part finds another's control by its name.
# A control's object-name literal ("Picture9", "Label13", "Text3", "Image13", or an element such as
# "Label9(21)") may stand only in the line that makes the control (as the name given to a make… function, to
# setObjectName or to arrayName) or as the name in a row of a table of controls ({"Picture3", ...}), and
# at most once in the files that build one window: the main window's parts (exercise, paper, puzzles)
# together, any other file on its own. The kit (ui) names no window's control at all.
set(control_name "\"(Picture|Label|Text|Image)[0-9]+(\\([0-9]+\\))?\"")
set(maker "(make[A-Z][A-Za-z]*|setObjectName|arrayName)[ \t]*\\(")
foreach(source ${sources})
  string(REGEX MATCH "^[^/]+" folder "${source}")
  if(folder MATCHES "^(exercise|paper|puzzles)$")
    set(window "main_window")
  else()
    string(MAKE_C_IDENTIFIER "${source}" window)
  endif()
  file(STRINGS ${SRC}/${source} lines REGEX "\"(Picture|Label|Text|Image)[0-9]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "//.*$" "" code "${line}")
    string(REGEX MATCHALL "${control_name}" names "${code}")
    if(NOT names)
      continue()
    endif()
    string(STRIP "${code}" line)
    string(REPLACE ";" "" line "${line}")
    if(folder STREQUAL "ui")
      list(APPEND faults "${source}: the kit names a window's control (${line})")
      continue()
    endif()
    string(REGEX MATCHALL "{[ \t]*${control_name}" table_names "${code}")
    string(REPLACE "{" "" table_names "${table_names}")
    string(REGEX REPLACE "[ \t]" "" table_names "${table_names}")
    foreach(name IN LISTS names)
      list(FIND table_names "${name}" in_table)
      if(NOT code MATCHES "${maker}" AND NOT code MATCHES "^[ \t]*{" AND in_table EQUAL -1)
        list(APPEND faults "${source}: control ${name} named where it is not made (${line})")
      endif()
      string(MAKE_C_IDENTIFIER "${window}_${name}" key)
      if(DEFINED named_${key})
        list(APPEND faults "${source}: control ${name} named again (first in ${named_${key}}): ${line}")
      else()
        set(named_${key} "${source}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Layer rule broken:\n  ${text}")
endif()
