# Runs CheckLayers.cmake over small made-up source trees: each case writes its files and its
# allow-list, and says whether the check passes or which message it fails with. Each tree has a
# made-up Qt include folder: QtWidgets holds QLabel, qlabel.h, QWidget, QtWidgets and qaction.h (or the
# case's WIDGETS), QtGui holds QImage and qaction.h.
#   cmake -DCHECK=<CheckLayers.cmake> -DWORK_DIR=<scratch folder> -P CheckLayersCases.cmake
cmake_minimum_required(VERSION 3.20)

set(failures "")

# Contents are never empty (an unquoted list drops empty elements), and a ';' in them is written ${S}
# (a list would split there).
# case_run(<name> <expected: "pass" or a text the failure shows> FILES <path> <content> ... ALLOW <lines>...
#          [WIDGETS <header names>...])
set(S "<semicolon>")
function(case_run name expected)
  cmake_parse_arguments(C "" "" "FILES;ALLOW;WIDGETS" ${ARGN})
  set(root "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${root}")
  file(MAKE_DIRECTORY "${root}/src")
  if(NOT C_WIDGETS)
    set(C_WIDGETS QLabel qlabel.h QWidget QtWidgets qaction.h)
  endif()
  foreach(header IN LISTS C_WIDGETS)
    file(WRITE "${root}/qt/QtWidgets/${header}" "")
  endforeach()
  foreach(header QImage qaction.h)
    file(WRITE "${root}/qt/QtGui/${header}" "")
  endforeach()
  set(files ${C_FILES})
  while(files)
    list(POP_FRONT files path content)
    string(REPLACE "${S}" ";" content "${content}")
    file(WRITE "${root}/src/${path}" "${content}\n")
  endwhile()
  list(JOIN C_ALLOW "\n" allow)
  file(WRITE "${root}/allowed.txt" "# made-up list\n${allow}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root}/src -DALLOW_LIST=${root}/allowed.txt
                          -DWIDGETS_INCLUDE_DIR=${root}/qt/QtWidgets -DMODEL_INCLUDE_DIRS=${root}/qt/QtGui -P ${CHECK}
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

# ---- includes in angle brackets: read like quoted ones when they name an area ----
set(system_headers
    core/Project.cpp "#include <QString>\n#include <QtCore/QObject>\n#include <sndfile.h>\n#include <vector>"
    core/Project.h "#pragma once")
case_run(angle_upward "resources/Audio.cpp: upward include <compile/Crc32.h> (resources is below compile)"
         FILES resources/Audio.cpp "#include \"resources/Audio.h\"\n#include <compile/Crc32.h>"
               resources/Audio.h "#pragma once" compile/Crc32.h "#pragma once")
case_run(angle_downward pass FILES ${down_only} editor/frmTools.cpp "#include <core/Project.h>\n#include <QString>")
case_run(angle_system_headers pass FILES ${system_headers})
case_run(angle_upward_on_the_list pass
         FILES core/Project.cpp "  #  include   <editor/frmMain.h>" editor/frmMain.h "#pragma once"
         ALLOW "core/Project.cpp editor/frmMain.h")
case_run(area_then_climbing "core/Project.cpp: include \"core/../editor/frmMain.h\" does not name its area"
         FILES core/Project.cpp "#include \"core/../editor/frmMain.h\"" editor/frmMain.h "#pragma once")
case_run(angle_area_then_climbing "core/Project.cpp: include <core/../editor/frmMain.h> does not name its area"
         FILES core/Project.cpp "#include <core/../editor/frmMain.h>" editor/frmMain.h "#pragma once")

# ---- a function declared in a lower area's header and defined in a higher area's source ----
set(registry_h "#pragma once\nclass KindRegistry${S}\n\n// Registers every kind.\nvoid RegisterWidgetKinds(KindRegistry& registry)${S}")
set(kind_list_cpp "#include \"widgets/common/KindList.h\"\n\nvoid RegisterWidgetKinds(KindRegistry& registry) {\n    registry.add(1)${S}\n}")
set(defined_above
    core/KindRegistry.h "${registry_h}"
    core/Designer.cpp "#include \"core/KindRegistry.h\"\n\nDesigner::Designer() {\n    RegisterWidgetKinds(Kinds)${S}\n}"
    widgets/common/KindList.h "#pragma once"
    widgets/common/KindList.cpp "${kind_list_cpp}")
set(defined_above_problem
    "widgets/common/KindList.cpp: defines RegisterWidgetKinds, declared in core/KindRegistry.h (core is below widgets)")
case_run(defined_above_its_declaration "${defined_above_problem}" FILES ${defined_above})
case_run(defined_above_on_the_list pass
         FILES ${defined_above} ALLOW "widgets/common/KindList.cpp core/KindRegistry.h RegisterWidgetKinds # why")
case_run(definition_entry_no_longer_used
         "allow-list entry no longer used: widgets/common/KindList.cpp core/KindRegistry.h RegisterWidgetKinds"
         FILES ${down_only} ALLOW "widgets/common/KindList.cpp core/KindRegistry.h RegisterWidgetKinds")
# Declared where it is defined (the fix), or declared above and defined below: no call goes up.
case_run(declared_in_its_own_area pass
         FILES core/KindRegistry.h "#pragma once\nclass KindRegistry${S}"
               widgets/common/KindList.h "#pragma once\nclass KindRegistry${S}\nvoid RegisterWidgetKinds(KindRegistry& registry)${S}"
               widgets/common/KindList.cpp "${kind_list_cpp}"
               core/Designer.cpp "#include \"widgets/common/KindList.h\"\nDesigner::Designer() {\n}"
         ALLOW "core/Designer.cpp widgets/common/KindList.h")
case_run(declared_above_defined_below pass
         FILES core/Colors.cpp "#include \"core/Colors.h\"\nint ColourOf(int kind) {\n    return kind${S}\n}"
               core/Colors.h "#pragma once" widgets/Colors.h "#pragma once\nint ColourOf(int kind)${S}")
# A redeclaration, a static function and one in an unnamed namespace define nothing others call.
case_run(file_local_and_declarations pass
         FILES core/KindRegistry.h "${registry_h}"
               widgets/Local.cpp "void RegisterWidgetKinds(KindRegistry& registry)${S}\nnamespace {\nvoid RegisterWidgetKinds(KindRegistry& registry) {\n}\n} // namespace\n\nstatic void RegisterWidgetKinds(KindRegistry& registry) {\n}")
# A parameter list over two lines, and a ';' or an open bracket in the lines before the definition.
case_run(definition_over_two_lines "${defined_above_problem}"
         FILES core/KindRegistry.h "#pragma once\nvoid RegisterWidgetKinds(KindRegistry& registry,\n                         int first)${S}"
               widgets/common/KindList.cpp "const char* open = \"[\"${S} int n${S}\nvoid RegisterWidgetKinds(KindRegistry& registry,\n                         int first) {\n}")
# Namespaced functions, defined qualified or inside the namespace; a namesake in another namespace is
# another function.
set(vb_number_h "#pragma once\nnamespace VbNumber {\nint toInt32(double value)${S}\n} // namespace VbNumber")
case_run(namespaced_defined_qualified "device/Link.cpp: defines VbNumber::toInt32, declared in platform/VbNumber.h"
         FILES platform/VbNumber.h "${vb_number_h}" device/Link.cpp "int VbNumber::toInt32(double value) {\n}")
case_run(namespaced_defined_inside "device/Link.cpp: defines VbNumber::toInt32, declared in platform/VbNumber.h"
         FILES platform/VbNumber.h "${vb_number_h}"
               device/Link.cpp "namespace VbNumber {\n\nint toInt32(double value) {\n}\n\n} // namespace VbNumber")
case_run(namesake_in_another_namespace pass
         FILES platform/VbNumber.h "${vb_number_h}"
               device/Link.cpp "namespace Reply {\nint toInt32(double value) {\n}\n} // namespace Reply\nint toInt32(double value) {\n}")
# A member defined out of its class counts as declared where the class is.
case_run(member_defined_above_its_class "widgets/Registry.cpp: defines KindRegistry::add, declared in core/KindRegistry.h"
         FILES core/KindRegistry.h "#pragma once\nclass KindRegistry {\npublic:\n    void add(int kind)${S}\n}${S}"
               widgets/Registry.cpp "void KindRegistry::add(int kind) {\n}\nKindRegistry::KindRegistry() {\n}")
case_run(member_of_a_class_core_only_names pass
         FILES core/KindRegistry.h "${registry_h}"
               widgets/Registry.h "#pragma once\nclass KindRegistry {\n    void add(int kind)${S}\n}${S}"
               widgets/Registry.cpp "void KindRegistry::add(int kind) {\n}")

# Members of a class inside a namespace, declared in a lower area's header: defined qualified, or
# inside the namespace, in a higher area.
set(shape_h "#pragma once\nnamespace Draw {\nstruct Shape {\n    void fill()${S}\n}${S}\n} // namespace Draw")
set(shape_problem "widgets/Shape.cpp: defines Draw::Shape::fill, declared in core/Shape.h (core is below widgets)")
case_run(namespaced_member_defined_qualified "${shape_problem}"
         FILES core/Shape.h "${shape_h}" widgets/Shape.cpp "void Draw::Shape::fill() {\n}")
case_run(namespaced_member_defined_inside "${shape_problem}"
         FILES core/Shape.h "${shape_h}"
               widgets/Shape.cpp "namespace Draw {\n\nvoid Shape::fill() {\n}\n\n} // namespace Draw")
case_run(namespaced_member_class_on_one_line "${shape_problem}"
         FILES core/Shape.h "#pragma once\nnamespace Draw { struct Shape { void fill()${S} }${S} }"
               widgets/Shape.cpp "void Draw::Shape::fill() {\n}")
case_run(namespaced_member_after_a_short_namespace "${shape_problem}"
         FILES core/Shape.h "#pragma once\nnamespace Other {\nint n${S}\n}\nnamespace Draw {\nclass Shape final : public Base {\npublic:\n    void fill()${S}\n}${S}\n}"
               widgets/Shape.cpp "void Draw::Shape::fill() {\n}")
case_run(member_of_a_namesake_class_elsewhere pass
         FILES core/Shape.h "#pragma once\nnamespace Other {\nstruct Shape {\n    void fill()${S}\n}${S}\n} // namespace Other"
               widgets/Shape.cpp "void Draw::Shape::fill() {\n}\nnamespace Draw {\nvoid Shape::fill() {\n}\n} // namespace Draw")

# ---- the file goes on being read after a nested unnamed namespace closes ----
# clang-format leaves a short namespace's closing brace without its comment; two may close on a line.
set(row 0)
foreach(nested
        "namespace Parts {\nnamespace {\nint n${S}\n}\n} // namespace Parts"
        "namespace Parts {\nnamespace {\nint n${S}\n} // namespace\n}"
        "namespace Parts { namespace {\nint n${S}\n} }"
        "namespace Parts {\nnamespace {\nvoid helper() {\n    if (true) {\n    }\n}\n} // namespace\n} // namespace Parts")
  math(EXPR row "${row} + 1")
  case_run(definition_after_nested_unnamed_${row} "${defined_above_problem}"
           FILES core/KindRegistry.h "${registry_h}"
                 widgets/common/KindList.cpp "${nested}\n${kind_list_cpp}")
  case_run(include_after_nested_unnamed_${row} "core/Project.cpp: upward include \"editor/frmMain.h\""
           FILES core/Project.cpp "${nested}\n#include \"editor/frmMain.h\"" editor/frmMain.h "#pragma once")
endforeach()
case_run(declaration_after_nested_unnamed "${defined_above_problem}"
         FILES core/KindRegistry.h "#pragma once\nnamespace Parts {\nnamespace {\nint n${S}\n}\n}\n${registry_h}"
               widgets/common/KindList.cpp "${kind_list_cpp}")
case_run(defined_inside_nested_unnamed pass
         FILES core/KindRegistry.h "${registry_h}"
               widgets/common/KindList.cpp "namespace Parts {\nnamespace {\n${kind_list_cpp}\n}\n}")
# Braces in strings, character constants and comments open and close nothing.
case_run(braces_in_strings_and_comments "${defined_above_problem}"
         FILES core/KindRegistry.h "${registry_h}"
               widgets/common/KindList.cpp "const char* open = \"{\\\"\"${S} // {\nchar brace = '{'${S} /* { */\nchar quote = '\\''${S}\n${kind_list_cpp}")

# ---- Qt Widgets headers: none in a file of pexta_model ----
set(row 0)
foreach(include "<QLabel>" "\"QLabel\"" "<qlabel.h>" "<QtWidgets/QLabel>" "\"QtWidgets/QLabel\"" "<QtWidgets>")
  math(EXPR row "${row} + 1")
  case_run(widgets_include_in_model_${row} "core/Project.cpp: Qt Widgets include ${include} in a file of pexta_model"
           FILES core/Project.cpp "#include \"core/Project.h\"\n#include ${include}" core/Project.h "#pragma once")
endforeach()
case_run(model_includes_what_qt_gui_has pass
         FILES core/Project.cpp "#include <qaction.h>\n#include <QImage>\n#include <QtGui/QImage>")
case_run(windows_views_and_app_include_widgets pass
         FILES core/frmOptions.cpp "#include <QLabel>\n#include <QtWidgets/QLabel>"
               editor/CanvasView.h "#include <QWidget>" platform/QtUiHooks.cpp "#include <QtWidgets>"
               app/Menus.cpp "#include <QLabel>")
case_run(view_within_a_model_name "core/ProjectViewState.h: Qt Widgets include <QWidget> in a file of pexta_model"
         FILES core/ProjectViewState.h "#include <QWidget>")
case_run(no_widgets_headers_found "No Qt Widgets headers in" FILES ${down_only} WIDGETS qlabel.h)

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
