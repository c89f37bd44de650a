# Runs CheckLayers.cmake over small made-up source trees: each case writes its files and its
# allow-list, and says whether the check passes or which message it fails with.
#   cmake -DCHECK=<CheckLayers.cmake> -DWORK_DIR=<scratch folder> -P CheckLayersCases.cmake
cmake_minimum_required(VERSION 3.20)

set(failures "")

# Contents are never empty (an unquoted list drops empty elements).
# case_run(<name> <expected: "pass" or a text the failure shows> FILES <path> <content> ... ALLOW <lines>...)
function(case_run name expected)
  cmake_parse_arguments(C "" "" "FILES;ALLOW" ${ARGN})
  set(root "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${root}")
  file(MAKE_DIRECTORY "${root}/src")
  set(files ${C_FILES})
  while(files)
    list(POP_FRONT files path content)
    file(WRITE "${root}/src/${path}" "${content}\n")
  endwhile()
  list(JOIN C_ALLOW "\n" allow)
  file(WRITE "${root}/allowed.txt" "# made-up list\n${allow}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root}/src -DALLOW_LIST=${root}/allowed.txt -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(out "${out}${err}")
  if(expected STREQUAL "pass")
    if(NOT rc EQUAL 0)
      set(failures "${failures}\n${name}: expected to pass, failed:\n${out}" PARENT_SCOPE)
    endif()
  else()
    string(FIND "${out}" "${expected}" at)
    if(rc EQUAL 0 OR at EQUAL -1)
      set(failures "${failures}\n${name}: expected a failure showing '${expected}', got (${rc}):\n${out}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

set(down_only
    core/Project.cpp "#include \"core/Project.h\"\n#include \"platform/Ansi.h\""
    core/Project.h "#include <QString>"
    editor/frmMain.cpp "#include \"editor/frmMain.h\"\n#include \"core/Project.h\"\n#include \"frmMain.moc\""
    editor/frmMain.h "#include \"widgets/common/Kind.h\""
    platform/Ansi.h "#pragma once")
set(one_upward
    core/Project.cpp "#include \"core/Project.h\"\n  #  include \"editor/frmMain.h\" // the window"
    core/Project.h "#pragma once"
    editor/frmMain.h "#pragma once")

case_run(downward_only pass FILES ${down_only})
case_run(upward_include "core/Project.cpp: upward include \"editor/frmMain.h\"" FILES ${one_upward})
case_run(upward_include_on_the_list pass FILES ${one_upward} ALLOW "core/Project.cpp   editor/frmMain.h  # why")
case_run(same_header_from_another_file "core/Other.h: upward include \"editor/frmMain.h\""
         FILES ${one_upward} core/Other.h "#include \"editor/frmMain.h\"" ALLOW "core/Project.cpp editor/frmMain.h")
case_run(entry_no_longer_used "allow-list entry no longer used: core/Project.cpp app/main.h"
         FILES ${down_only} ALLOW "core/Project.cpp app/main.h")
case_run(include_without_its_area "core/Project.cpp: include \"Project.h\" does not name its area"
         FILES core/Project.cpp "#include \"Project.h\"" core/Project.h "#pragma once")
case_run(include_climbing_out "core/Project.cpp: include \"../editor/frmMain.h\" does not name its area"
         FILES core/Project.cpp "#include \"../editor/frmMain.h\"" editor/frmMain.h "#pragma once")
case_run(folder_outside_the_order "tools/Extra.cpp: not in one of the areas"
         FILES ${down_only} tools/Extra.cpp "#pragma once")
case_run(no_sources "No sources under" FILES notes.txt "text")
case_run(file_outside_every_area "Loose.h: not in one of the areas" FILES ${down_only} Loose.h "#pragma once")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
