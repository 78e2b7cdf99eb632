# Proves that the layering check can fail: a small tree that reads one way
# passes, and each kind of breach added to it fails with its own message.
#   cmake -DWORK=<scratch folder> -P layering_test.cmake
#
cmake_minimum_required(VERSION 3.25)
set(check ${CMAKE_CURRENT_LIST_DIR}/layering.cmake)

function(write_base root)
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/text/lines.h "#pragma once\n#include <string>\n")
  file(WRITE ${root}/text/lines.cpp "#include \"text/lines.h\"\n")
  file(WRITE ${root}/interview/CMakeLists.txt
    "target_sources(vocarel_core PRIVATE engine.cpp)\ntarget_sources(vocarel_shell PRIVATE\n  window.cpp)\n"
    "target_sources(vocarel_greffon PRIVATE store.cpp)\n")
  file(WRITE ${root}/interview/store.cpp "#include <QSqlDatabase>\n#include \"interview/engine.h\"\n")
  file(WRITE ${root}/interview/engine.h "#pragma once\n#include \"text/lines.h\"\n")
  file(WRITE ${root}/interview/engine.cpp "#include \"engine.h\"\n")
  file(WRITE ${root}/interview/window.h "#pragma once\n#include <QWidget>\n#include \"interview/engine.h\"\n")
  file(WRITE ${root}/interview/window.cpp "#include \"interview/window.h\"\n")
  file(WRITE ${root}/app/main.cpp "#include <QApplication>\n#include \"interview/window.h\"\n")
endfunction()

# name | file added to the base tree | its text | what the check must say
set(cases
  "core source with Qt|interview/engine.cpp|#include <QString>\n|a core file includes Qt"
  "core header only with Qt|interview/types.h|#pragma once\n#include <QList>\n|a core file includes Qt"
  "upward by name|text/lines.cpp|#include \"app/main.h\"\n|includes from app/"
  "upward by relative path|interview/engine.cpp|#include \"../app/frame.h\"\n|includes from app/"
  "sideways|editor/page.cpp|#include \"scores/table.h\"\n|includes from scores/"
  "unknown folder|misc/util.cpp|#pragma once\n|has no place in the layers")

set(root ${WORK}/layering-tree)
write_base(${root})
file(WRITE ${root}/app/frame.h "#pragma once\n")
file(WRITE ${root}/app/main.h "#pragma once\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -P ${check} RESULT_VARIABLE result ERROR_VARIABLE said)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the tree that reads one way was refused:\n${said}")
endif()

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 file)
  list(GET fields 2 text)
  list(GET fields 3 expected)
  write_base(${root})
  file(WRITE ${root}/app/frame.h "#pragma once\n")
  file(WRITE ${root}/app/main.h "#pragma once\n")
  string(REPLACE "\\n" "\n" text "${text}")
  file(APPEND ${root}/${file} "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -P ${check} RESULT_VARIABLE result ERROR_VARIABLE said)
  if(result EQUAL 0 OR NOT said MATCHES "${file}: [^\n]*${expected}")
    string(APPEND failures "  ${name}: not caught (exit ${result})\n${said}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "The layering check missed breaches:\n${failures}")
endif()
message(STATUS "layering check: every kind of breach caught")
