# Fails when a source file of the designer reaches an area above its own, or when a file of the model
# library includes a Qt Widgets header.
#   cmake -DSOURCE_DIR=<designer folder> -DALLOW_LIST=<file> -DWIDGETS_INCLUDE_DIR=<QtWidgets folder>
#         -DMODEL_INCLUDE_DIRS=<the QtCore, QtGui and QtSerialPort folders> -P CheckLayers.cmake
# The areas, lowest first; a file may use its own area and the areas before it. Two ways up are read:
# - includes, quoted or in angle brackets. Every quoted include names its area ("core/Project.h"); an
#   angle include that names an area (<core/Project.h>) is read the same way, any other (<QString>,
#   <sndfile.h>) is not the designer's. A header path that climbs ("core/../editor/x.h") names no area.
# - definitions: a function declared in a header of one area and defined in a .cpp of a higher one
#   lets the lower area call up with no include. Read from lines that start in column 0 at namespace
#   scope (members sit indented in their class); a member defined out of its class counts as declared
#   where its class is. File-local functions (static, or in an unnamed namespace) are not read. The
#   braces are followed through the whole file, strings, character constants and comments left out,
#   so that every line is known to lie in which namespaces, in an unnamed one, or in a body.
# Qt Widgets includes: pexta_model (every file of the areas below app/ but the windows frm*, the Qt
# sides Qt* and the views *View, as designer/CMakeLists.txt sorts them) links no Qt Widgets, yet
# <QtWidgets/QLabel> compiles there through Qt Gui's include root. A model file may name no header of
# the QtWidgets folder, bare (<QLabel>, "QLabel", <qlabel.h>) or under QtWidgets/ (<QtWidgets/QLabel>,
# <QtWidgets>), but for the names the model's own Qt modules have too (<qaction.h> is Qt Gui's).
# The allow-list holds the ways up that remain, one a line ('#' starts a comment):
#   <file> <included header>
#   <file> <header declaring the function> <function>
# An entry that no longer matches fails too, so the list can only shrink.
cmake_minimum_required(VERSION 3.20)

set(areas platform core resources widgets device compile editor app)
list(JOIN areas " < " order)

foreach(var SOURCE_DIR ALLOW_LIST WIDGETS_INCLUDE_DIR MODEL_INCLUDE_DIRS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckLayers.cmake needs -D${var}=...")
  endif()
endforeach()

file(REAL_PATH "${SOURCE_DIR}" SOURCE_DIR BASE_DIRECTORY "$ENV{PWD}")
file(REAL_PATH "${ALLOW_LIST}" ALLOW_LIST BASE_DIRECTORY "$ENV{PWD}")

# The header names of Qt Widgets alone: qt_widgets_<name> is set for each.
file(GLOB widgets_headers LIST_DIRECTORIES false RELATIVE "${WIDGETS_INCLUDE_DIR}"
     "${WIDGETS_INCLUDE_DIR}/*")
if(NOT "QWidget" IN_LIST widgets_headers)
  message(FATAL_ERROR "No Qt Widgets headers in ${WIDGETS_INCLUDE_DIR}")
endif()
foreach(name IN LISTS widgets_headers)
  set("qt_widgets_${name}" 1)
endforeach()
foreach(dir IN LISTS MODEL_INCLUDE_DIRS)
  file(GLOB model_headers LIST_DIRECTORIES false RELATIVE "${dir}" "${dir}/*")
  foreach(name IN LISTS model_headers)
    unset("qt_widgets_${name}")
  endforeach()
endforeach()

set(allowed "")
file(STRINGS "${ALLOW_LIST}" allow_lines)
foreach(line IN LISTS allow_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "[ \t]+" " " line "${line}")
  list(APPEND allowed "${line}")
endforeach()

# A source is read whole and split into lines by hand: a ';' or a bracket in a line would otherwise
# cut or join the elements of a CMake list. They stand in as the characters 1, 2 and 3.
string(ASCII 1 SEMI)
string(ASCII 2 OPEN)
string(ASCII 3 CLOSE)
set(ident "[A-Za-z_][A-Za-z0-9_]*")
# "<type> <name>(" or "<Qualified::name>(" (a constructor) at the start of a line.
set(function_line "^([A-Za-z_][A-Za-z0-9_:<>,*&${OPEN}${CLOSE} ]*[ *&])?(~?${ident}(::~?${ident})*)\\(")
set(not_a_function "^(return|using|typedef|template|friend|class|struct|union|enum|namespace|static|extern|if|else|for|while|do|switch|case|goto|throw|delete|new)[^A-Za-z0-9_]")
set(ends_declaration "${SEMI}[ \t]*(//.*)?$")

# Of the open braces in `scope`: whether only namespaces are open (no unnamed one, no body), and the
# qualifier they give a name declared there ("a::b::").
function(scope_names namespace_var prefix_var)
  set(only_namespaces TRUE)
  if("-" IN_LIST scope OR "+" IN_LIST scope)
    set(only_namespaces FALSE)
  endif()
  set(prefix "")
  foreach(entry IN LISTS scope)
    if(NOT entry STREQUAL "=")
      string(APPEND prefix "${entry}::")
    endif()
  endforeach()
  set(${namespace_var} ${only_namespaces} PARENT_SCOPE)
  set(${prefix_var} "${prefix}" PARENT_SCOPE)
endfunction()

set(problems "")
set(used "")
set(definitions "") # "<rank>|<source>|<name>" of every function a .cpp defines
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
list(SORT sources)
if(NOT sources)
  message(FATAL_ERROR "No sources under ${SOURCE_DIR}")
endif()
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" area "${source}")
  list(FIND areas "${area}" area_rank)
  if(area_rank EQUAL -1 OR source STREQUAL area)
    list(APPEND problems "${source}: not in one of the areas ${order}")
    continue()
  endif()
  # The model library's files, sorted by name as designer/CMakeLists.txt sorts them.
  get_filename_component(file_name "${source}" NAME)
  if(area STREQUAL "app" OR file_name MATCHES "^(frm|Qt)" OR file_name MATCHES "View\\.(cpp|h)$")
    set(is_model FALSE)
  else()
    set(is_model TRUE)
  endif()
  file(READ "${SOURCE_DIR}/${source}" text)
  string(REPLACE ";" "${SEMI}" text "${text}")
  string(REPLACE "[" "${OPEN}" text "${text}")
  string(REPLACE "]" "${CLOSE}" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  set(text "\n${text}")

  # ---- includes ----
  string(REGEX MATCHALL "\n[ \t]*#[ \t]*include[ \t]*[\"<][^\n]*" includes "${text}")
  foreach(line IN LISTS includes)
    if(line MATCHES "include[ \t]*\"([^\"]*)\"")
      set(header "${CMAKE_MATCH_1}")
      set(shown "\"${header}\"")
    elseif(line MATCHES "include[ \t]*<([^>]*)>")
      set(header "${CMAKE_MATCH_1}")
      set(shown "<${header}>")
    else()
      continue()
    endif()
    if(is_model AND (header MATCHES "^QtWidgets(/|$)" OR DEFINED "qt_widgets_${header}"))
      list(APPEND problems "${source}: Qt Widgets include ${shown} in a file of pexta_model")
      continue()
    endif()
    if(shown MATCHES "^<")
      string(REGEX MATCH "^[^/]+/" first "${header}")
      string(REGEX REPLACE "/$" "" first "${first}")
      list(FIND areas "${first}" first_rank)
      if(first_rank EQUAL -1)
        continue() # Qt, the standard library, a system header
      endif()
    endif()
    if(header MATCHES "\\.moc$")
      continue() # the file's own meta-object code
    endif()
    string(REGEX MATCH "^[^/]+/" header_area "${header}")
    string(REGEX REPLACE "/$" "" header_area "${header_area}")
    list(FIND areas "${header_area}" header_rank)
    if(header_rank EQUAL -1 OR header MATCHES "(^|/)\\.\\.(/|$)")
      list(APPEND problems "${source}: include ${shown} does not name its area")
    elseif(header_rank GREATER area_rank)
      set(entry "${source} ${header}")
      list(FIND allowed "${entry}" at)
      if(at EQUAL -1)
        list(APPEND problems "${source}: upward include ${shown} (${area} is below ${header_area})")
      else()
        list(APPEND used "${entry}")
      endif()
    endif()
  endforeach()

  # ---- declarations (headers) and definitions (.cpp) at namespace scope ----
  string(REGEX MATCH "\\.h$" is_header "${source}")
  # The code alone: character constants, strings, comments and preprocessor lines left out.
  set(code "${text}")
  string(REGEX REPLACE "'(\\\\.[^'\n]*|[^'\\\\\n])'" "''" code "${code}")
  string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" code "${code}")
  string(REGEX REPLACE "//[^\n]*" "" code "${code}")
  string(REGEX REPLACE "/\\*([^*\n]|\\*+[^*/\n])*\\*+/" " " code "${code}")
  string(REGEX REPLACE "\n[ \t]*#[^\n]*" "\n" code "${code}")
  # The lines that matter: those that start in column 0, and those with a brace.
  string(REGEX MATCHALL "\n([A-Za-z_][^\n]*|[^\n]*[{}][^\n]*)" lines "${code}")
  # One entry per open brace: a namespace's name, "-" an unnamed namespace, "=" extern "C", "+" any
  # other (a class, a function, an initialiser).
  set(scope "")
  foreach(line IN LISTS lines)
    string(SUBSTRING "${line}" 1 -1 line)
    scope_names(at_namespace_scope prefix)

    # A function declared (header) or defined (.cpp) at namespace scope; a class's line is its members'.
    if(at_namespace_scope AND line MATCHES "^[A-Za-z_]" AND NOT line MATCHES "^(class|struct)[ \t]"
       AND NOT line MATCHES "${not_a_function}" AND (is_header OR NOT line MATCHES "${ends_declaration}"))
      if(line MATCHES "${function_line}")
        set(name "${prefix}${CMAKE_MATCH_2}")
        if(is_header)
          list(APPEND "declared_${name}" "${area_rank}|${source}")
        else()
          list(APPEND definitions "${area_rank}|${source}|${name}")
        endif()
      endif()
    endif()

    if(NOT line MATCHES "[{}]")
      continue()
    endif()
    string(REGEX REPLACE "template[ \t]*<[^<>]*(<[^<>]*>[^<>]*)*>" "" line "${line}")
    string(REGEX MATCHALL
           "namespace[ \t]+[A-Za-z_][A-Za-z0-9_:]*[ \t]*{|namespace[ \t]*{|extern[ \t]*\"\"[ \t]*{|enum[ \t]+(class|struct)[^{};]*{|(class|struct|union)[ \t]+${ident}[^{};()]*{|[{}]"
           tokens "${line}")
    foreach(token IN LISTS tokens)
      if(token STREQUAL "}")
        list(POP_BACK scope)
      elseif(token MATCHES "^namespace[ \t]+([A-Za-z0-9_:]+)")
        list(APPEND scope "${CMAKE_MATCH_1}")
      elseif(token MATCHES "^namespace")
        list(APPEND scope "-")
      elseif(token MATCHES "^extern")
        list(APPEND scope "=")
      else()
        # A class defined in a header at namespace scope: its members defined elsewhere count as
        # declared here.
        if(is_header AND token MATCHES "^(class|struct)[ \t]+(${ident})")
          set(class_name "${CMAKE_MATCH_2}")
          scope_names(inside_namespaces owner_prefix)
          if(inside_namespaces)
            list(APPEND "class_${owner_prefix}${class_name}" "${area_rank}|${source}")
          endif()
        endif()
        list(APPEND scope "+")
      endif()
    endforeach()
  endforeach()
endforeach()

foreach(definition IN LISTS definitions)
  string(REPLACE "|" ";" parts "${definition}")
  list(GET parts 0 rank)
  list(GET parts 1 source)
  list(GET parts 2 name)
  set(declarations ${declared_${name}})
  if(name MATCHES "^(.*)::[^:]*$")
    set(class "class_${CMAKE_MATCH_1}")
    if(DEFINED "${class}")
      list(APPEND declarations ${${class}})
    endif()
  endif()
  foreach(declaration IN LISTS declarations)
    string(REPLACE "|" ";" where "${declaration}")
    list(GET where 0 header_rank)
    list(GET where 1 header)
    if(header_rank LESS rank)
      set(entry "${source} ${header} ${name}")
      list(FIND allowed "${entry}" at)
      if(at EQUAL -1)
        list(GET areas ${rank} area)
        list(GET areas ${header_rank} header_area)
        list(APPEND problems
             "${source}: defines ${name}, declared in ${header} (${header_area} is below ${area})")
      else()
        list(APPEND used "${entry}")
      endif()
    endif()
  endforeach()
endforeach()

foreach(entry IN LISTS allowed)
  list(FIND used "${entry}" at)
  if(at EQUAL -1)
    list(APPEND problems "allow-list entry no longer used: ${entry}")
  endif()
endforeach()

list(REMOVE_DUPLICATES used)
list(LENGTH used used_count)
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Ways up against the order ${order}:\n  ${text}")
endif()
message(STATUS "${used_count} allowed ways up, none other")
