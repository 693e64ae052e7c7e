# The layer check itself: each case below is a small source tree with one
# file that must be refused (or, for the last ones, accepted), run through
# CheckLayers.cmake. Run as
#   cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder>
#         -DWIDGET_DIRS=<include folder,...> -P CheckLayersCases.cmake
cmake_minimum_required(VERSION 3.25)
set(layers "store:1,text:2,document:2,widgets:3,show:4,library:4,view:5,app:6")
set(ui_files "(Dlg|Wnd|Frame|View|App|Ui)\\.(cpp|h)$")

# file | include line | expected text of the refusal ("" = accepted)
set(cases
  "document/A.cpp|#include \"view/VesperonView.h\"|includes view/, a layer above its own"
  "document/A.cpp|#include <view/VesperonView.h>|includes view/, a layer above its own"
  "document/A.cpp|#  include   <view/VesperonView.h>|includes view/, a layer above its own"
  "document/A.cpp|#include \"./view/VesperonView.h\"|includes view/, a layer above its own"
  "document/A.cpp|#include \"../view/VesperonView.h\"|climbs out of the folders"
  "document/A.cpp|#include \"store/../view/VesperonView.h\"|climbs out of the folders"
  "document/A.cpp|#include \"/usr/include/x.h\"|climbs out of the folders"
  "document/A.cpp|#include VIEW_HEADER|includes through a macro"
  "show/A.cpp|#include \"library/ItemsDlg.h\"|includes library/, a folder beside its own"
  "text/A.cpp|#include \"document/VesperonDoc.h\"|includes document/, a folder beside its own"
  "document/A.cpp|#include <QtWidgets/QMessageBox>|a core file includes 'QtWidgets/QMessageBox'"
  "document/A.cpp|#include <QtWidgets>|a core file includes 'QtWidgets'"
  "document/A.cpp|#include <QMessageBox>|a core file includes 'QMessageBox'"
  "document/A.h|#include <QPrinter>|a core file includes 'QPrinter'"
  "show/Render.cpp|#include \"QtPrintSupport/QPrinter\"|a core file includes 'QtPrintSupport/QPrinter'"
  "extra/A.cpp|#include <QString>|the folder extra has no layer"
  "document/ListUi.cpp|#include <QMessageBox>|"
  "show/A.cpp|#include \"document/VesperonDoc.h\"|"
  "show/A.cpp|#include <QPainter>|"
  "app/A.cpp|#include \"view/VesperonView.h\"|")

set(failures "")
set(n 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(LENGTH parts count)
  set(expected "")
  if(count GREATER 2)
    list(GET parts 2 expected)
  endif()
  math(EXPR n "${n} + 1")
  set(src ${WORK}/case${n})
  file(REMOVE_RECURSE ${src})
  file(WRITE ${src}/${file} "${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${src} -DLAYERS=${layers} -DUI_FILES=${ui_files}
                          -DWIDGET_DIRS=${WIDGET_DIRS} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      string(APPEND failures "\n  ${file}: '${line}' was refused:\n${err}")
    endif()
  else()
    string(FIND "${err}" "${expected}" at)
    if(result EQUAL 0 OR at EQUAL -1)
      string(APPEND failures "\n  ${file}: '${line}' should be refused with '${expected}', got:\n${err}")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(failures)
  message(FATAL_ERROR "The layer check let through or refused wrongly:${failures}")
endif()
message(STATUS "${n} include forms checked")
