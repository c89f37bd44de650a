# Checks the twelve PIC32 objects of the sample host application:
#   - each is an ELF32 little-endian MIPS relocatable object for the o32 ABI, soft float, not PIC;
#   - it defines exactly its form's Show_ / ui_ functions as global functions, and as global data
#     exactly its form's own state variables;
#   - everything else it uses is left undefined for the host link: the host command library,
#     other forms' Show_ functions and state, the host's globals and the PIC32 registers.
# Usage: cmake -DOBJECT_DIR=<dir> -DREADELF=<readelf> -DNM=<nm> -P check_pic32_objects.cmake

foreach(_var OBJECT_DIR READELF NM)
  if(NOT ${_var})
    message(FATAL_ERROR "${_var} is not set")
  endif()
endforeach()

# object: functions | state variables
set(_objects
    "demo_splash:Show_Screen_Splash|"
    "demo_main:Show_Screen_Main,ui_Screen_Main|"
    "demo_drawpad:Show_Screen_DrawPad,ui_Screen_DrawPad|DrawPad_Select,DrawPad_Left,DrawPad_Top,DrawPad_Width,DrawPad_Height"
    "demo_keyboard:Show_Screen_KeyBoard,ui_Screen_KeyBoard|KeyBoard_Char,KeyBoard_CharCount,KeyBoard_Text,KeyBoard_CurX,KeyBoard_CurY,KeyBoard_Cap"
    "demo_dashboard:Show_Screen_DashBoard,ui_Screen_DashBoard|DashBoardUpdateTime,DashBoardUpdateFlag,DashBoardUpdateEnable,DashBoardTimer"
    "demo_control:Show_Screen_Control,ui_Screen_Control|ControlUpdateTime,ControlUpdateFlag,ControlUpdateEnable,ControlTimer,RedPWMValue,GreenPWMValue,BluePWMValue"
    "demo_time:Show_Screen_Time,ui_Screen_Time|"
    "demo_thermostat:Show_Screen_Thermostate,ui_Screen_Thermostate|Thermostate_UpdateTime,Thermostate_UpdateFlag,Thermostate_UpdateEnable,Thermostate_Timer,Thermostate_SetTemp,Thermostate_IncHoldCounter,Thermostate_DecHoldCounter"
    "demo_colorbox:Show_Win1_ColorBox,ui_Win1_ColorBox|ColorBox_Index_New,ColorBox_Index_Old,ColorBox_Color,ColorBox_Enable"
    "demo_shapebox:Show_Win1_ShapeBox,ui_Win1_ShapeBox|ShapeBox_Index_New,ShapeBox_Index_Old,ShapeBox_Shape,ShapeBox_Enable"
    "demo_bitmapbox:Show_Win1_BitmapBox,ui_Win1_BitmapBox|BitmapBox_Index,BitmapBox_Enable"
    "demo_video:Show_Win2_Video,ui_Win2_Video|")

# Globals of the host application outside the twelve objects.
set(_host_globals
    UI_Msg TouchData uiEvent uiServiceRequest ActScrID ActWin1ID ActWin2ID
    ProductNumber FirmwareVersion SerialNumber UserVersion UserIDNumber0 UserIDNumber1 LCDResX LCDResY
    TouchScreenType FlashSize UserFlashSize VoskStatus ProductCode DigitalInput AnalogInput PixelColor
    ActiveLayer BitmapWidth BitmapHeight BitmapBackStyle TextWidth TextHeight TextLength TextLineCount
    FontHeight FontColorDepth CurrentFont
    FontBox_Index_New FontBox_Index_Old FontBox_Enable FontBox_Font CharWidth
    OC2RS OC3RS OC4RS LATE)

set(_all_state)
foreach(_entry IN LISTS _objects)
  string(REGEX REPLACE "^[^|]*\\|" "" _vars "${_entry}")
  string(REPLACE "," ";" _vars "${_vars}")
  list(APPEND _all_state ${_vars})
endforeach()

set(_failures)
macro(fail _text)
  list(APPEND _failures "${_name}.o: ${_text}")
endmacro()

function(run_tool _out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE _rc OUTPUT_VARIABLE _text ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed: ${_err}")
  endif()
  set(${_out} "${_text}" PARENT_SCOPE)
endfunction()

foreach(_entry IN LISTS _objects)
  string(REGEX MATCH "^([^:]*):([^|]*)\\|(.*)$" _m "${_entry}")
  set(_name ${CMAKE_MATCH_1})
  string(REPLACE "," ";" _want_funcs "${CMAKE_MATCH_2}")
  string(REPLACE "," ";" _want_data "${CMAKE_MATCH_3}")
  set(_file ${OBJECT_DIR}/${_name}.o)
  if(NOT EXISTS ${_file})
    fail("missing (build the host_demo_pic32 target)")
    continue()
  endif()

  run_tool(_header ${READELF} -h ${_file})
  foreach(_expect "Class: +ELF32" "Data: +2's complement, little endian" "Type: +REL " "Machine: +MIPS R3000"
                  "Flags: .*o32")
    if(NOT _header MATCHES "${_expect}")
      fail("ELF header lacks '${_expect}'")
    endif()
  endforeach()
  if(_header MATCHES "Flags:[^\n]*pic")
    fail("position-independent code")
  endif()
  run_tool(_attributes ${READELF} -A ${_file})
  if(NOT _attributes MATCHES "Tag_GNU_MIPS_ABI_FP: Soft float")
    fail("not soft float")
  endif()

  # Portable nm format, globals only: "<name> <type> [<value> <size>]".
  run_tool(_symbols ${NM} -P -g ${_file})
  string(REPLACE "\n" ";" _lines "${_symbols}")
  set(_funcs)
  set(_data)
  foreach(_line IN LISTS _lines)
    if(_line STREQUAL "")
      continue()
    endif()
    string(REGEX MATCH "^([^ ]+) ([A-Za-z])" _m "${_line}")
    set(_sym ${CMAKE_MATCH_1})
    set(_type ${CMAKE_MATCH_2})
    if(_type STREQUAL "T")
      list(APPEND _funcs ${_sym})
    elseif(_type MATCHES "^[BDRC]$")
      list(APPEND _data ${_sym})
    elseif(_type STREQUAL "U")
      list(FIND _host_globals ${_sym} _g)
      list(FIND _all_state ${_sym} _s)
      if(_g EQUAL -1 AND _s EQUAL -1 AND NOT _sym MATCHES "^(GuiCmd_|TerCmd_|Show_)")
        fail("needs '${_sym}', which the host application does not provide")
      endif()
    else()
      fail("unexpected symbol '${_line}'")
    endif()
  endforeach()
  foreach(_kind funcs data)
    list(SORT _${_kind})
    list(SORT _want_${_kind})
    if(NOT "${_${_kind}}" STREQUAL "${_want_${_kind}}")
      list(JOIN _${_kind} ", " _have)
      list(JOIN _want_${_kind} ", " _want)
      fail("defines ${_kind} '${_have}', expected '${_want}'")
    endif()
  endforeach()
endforeach()

if(_failures)
  string(REPLACE ";" "\n  " _text "${_failures}")
  message(FATAL_ERROR "PIC32 object check failed:\n  ${_text}")
endif()
list(LENGTH _objects _count)
message(STATUS "${_count} PIC32 objects checked")
