# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program once and checks how it ends:
#   cmake -DPROGRAM=<path> [-DARGS=a|b] [-DENV=--unset=X|Y=1] [-DX_SCREEN=<n>] -DSTATUS=<n> [-DSTDOUT=<regex>]
#         [-DSTDERR=<regex>] -P run_program.cmake
# ARGS and ENV separate their items with "|"; ENV items unset (--unset=NAME) or set (NAME=value) a
# variable for the program. A stream without a pattern must stay empty. The program runs directly, so
# that a crash shows as such ("Child aborted") rather than as some exit status.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" ARGS "${ARGS}")
string(REPLACE "|" ";" ENV "${ENV}")
set(x_server "$ENV{DISPLAY}")
foreach(item IN LISTS ENV)
  if(item MATCHES "^--unset=(.+)$")
    unset(ENV{${CMAKE_MATCH_1}})
  elseif(item MATCHES "^([^=]+)=(.*)$")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
  endif()
endforeach()
# X_SCREEN=<n>: run under xvfb-run, on screen n of its X server (DISPLAY=:99.<n>).
if(DEFINED X_SCREEN)
  string(REGEX REPLACE "\\.[0-9]+$" "" x_server "${x_server}")
  set(ENV{DISPLAY} "${x_server}.${X_SCREEN}")
  list(APPEND ENV "DISPLAY=$ENV{DISPLAY}")
endif()
execute_process(COMMAND ${PROGRAM} ${ARGS}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
set(report "program: ${PROGRAM} ${ARGS}\nenvironment: ${ENV}\nexit status: ${status}\nstdout:\n${out}\nstderr:\n${err}")
if(NOT "${status}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "expected exit status ${STATUS}\n${report}")
endif()
foreach(stream IN ITEMS STDOUT STDERR)
  if(stream STREQUAL "STDOUT")
    set(text "${out}")
  else()
    set(text "${err}")
  endif()
  if(DEFINED ${stream})
    if(NOT "${text}" MATCHES "${${stream}}")
      message(FATAL_ERROR "${stream} does not match \"${${stream}}\"\n${report}")
    endif()
  elseif(NOT "${text}" STREQUAL "")
    message(FATAL_ERROR "expected nothing on ${stream}\n${report}")
  endif()
endforeach()
