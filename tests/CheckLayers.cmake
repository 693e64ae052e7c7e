# Fails when a source file under SRC breaks the layers. Run as
#   cmake -DSRC=<src folder> -DLAYERS=<folder:layer,...> -DUI_FILES=<regex>
#         -DWIDGET_DIRS=<include folder,...> -P CheckLayers.cmake
# with the folder list and the ui-file pattern of the top CMakeLists.txt and
# the include folders of Qt Widgets and Qt Print Support. Refused:
#  - an include of a folder above the file's own layer or beside it in the
#    same layer, in any spelling: "view/X.h", <view/X.h>, "./view/X.h";
#  - an include path that climbs with ".." or starts at "/" (it could reach
#    any folder: "../view/X.h", "store/../view/X.h");
#  - an include through a macro, whose target the check cannot read;
#  - in a core file (one that does not match UI_FILES), any header of Qt
#    Widgets or Qt Print Support: <QMessageBox>, <QtWidgets/QMessageBox>,
#    <QtWidgets>, "QtPrintSupport/QPrinter".
cmake_minimum_required(VERSION 3.25)
foreach(var SRC LAYERS UI_FILES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckLayers.cmake needs -D${var}=...")
  endif()
endforeach()

string(REPLACE "," ";" layer_entries "${LAYERS}")
foreach(entry IN LISTS layer_entries)
  string(REGEX MATCH "^([^:]+):([0-9]+)$" matched "${entry}")
  if(NOT matched)
    message(FATAL_ERROR "CheckLayers.cmake: '${entry}' is not folder:layer")
  endif()
  set(layer_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()

# The headers a core file may not include, by name.
set(widget_headers QtWidgets QtPrintSupport)
string(REPLACE "," ";" widget_dirs "${WIDGET_DIRS}")
foreach(dir IN LISTS widget_dirs)
  file(GLOB names RELATIVE ${dir} ${dir}/*)
  list(APPEND widget_headers ${names})
endforeach()

file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder "${source}")
  if(folder STREQUAL source)
    continue() # main.cpp stands above every folder
  endif()
  if(NOT DEFINED layer_${folder})
    string(APPEND faults "\n  ${source}: the folder ${folder} has no layer")
    continue()
  endif()
  set(core TRUE)
  if(source MATCHES "${UI_FILES}")
    set(core FALSE)
  endif()
  file(STRINGS ${SRC}/${source} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*(\"([^\"]*)\"|<([^>]*)>)")
      string(APPEND faults "\n  ${source}: '${line}' includes through a macro")
      continue()
    endif()
    set(path "${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
    if(path MATCHES "(^|/)\\.\\.(/|$)" OR path MATCHES "^/")
      string(APPEND faults "\n  ${source}: '${path}' climbs out of the folders")
      continue()
    endif()
    string(REGEX REPLACE "^(\\./)+" "" path "${path}")
    string(REGEX MATCH "^[^/]+" first "${path}")
    if(core AND first IN_LIST widget_headers)
      string(APPEND faults "\n  ${source}: a core file includes '${path}' of Qt Widgets or Print Support")
      continue()
    endif()
    if(first STREQUAL path OR first STREQUAL folder OR NOT DEFINED layer_${first})
      continue()
    endif()
    if(layer_${first} GREATER layer_${folder})
      string(APPEND faults "\n  ${source} includes ${first}/, a layer above its own")
    elseif(layer_${first} EQUAL layer_${folder})
      string(APPEND faults "\n  ${source} includes ${first}/, a folder beside its own")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes that break the layers:${faults}")
endif()
