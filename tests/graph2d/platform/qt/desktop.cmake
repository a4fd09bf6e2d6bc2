# The programs' real windows on the desktop, through the Qt backend: what only the
# desktop shows of them. Included by this folder's CMakeLists.
if(NOT TARGET graph2d_qt)
  return()
endif()
set(desktop_programs lumora_ui tesvik_ui orbanel_ui vintra_ui nodrel_ui flokat_ui zitbel_ui)
add_library(plane_desktop_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/DesktopToolkit.h ${CMAKE_CURRENT_LIST_DIR}/DesktopToolkit.cpp)
plane_defaults(plane_desktop_support)
target_link_libraries(plane_desktop_support PUBLIC graph2d_qt GTest::gtest)

# The pictures and the readout of every program, the sample program's controls, and
# Qt's Czech, at normal size.
plane_add_test(desktop_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DesktopMain.cpp ${CMAKE_CURRENT_LIST_DIR}/DesktopScaleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesktopPicturesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DesktopKitTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesktopTranslationTest.cpp
  LIBS plane_desktop_support ${desktop_programs} Qt6::Test)
target_compile_definitions(desktop_tests PRIVATE PLANE_DESKTOP_ZOOM=1)
# The whole run at a projector zoom of 2, the toolkit made at it as a program makes it.
plane_add_test(desktop_zoom_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DesktopMain.cpp ${CMAKE_CURRENT_LIST_DIR}/DesktopScaleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesktopZoomTest.cpp
  LIBS plane_desktop_support nodrel_ui Qt6::Test)
target_compile_definitions(desktop_zoom_tests PRIVATE PLANE_DESKTOP_ZOOM=2)

# The real programs on a 1600 x 1000 screen: no zoom fits there, so each takes 1 and
# says so; on a 3840 x 2160 one lumora's two windows (840 x 1448 and 1316 x 1308 at
# zoom 2, 2172 rows at zoom 3) fit at 2, also when the zoom is asked by KRIVKY_ZOOM.
# A value that is no zoom is named with the program's name, and the program starts at 1.
set(zoom_screens ${CMAKE_CURRENT_LIST_DIR}/screens)
set(zoom_cases)
foreach(program lumora tesvik orbanel vintra nodrel flokat zitbel)
  foreach(asked 2 8)
    list(APPEND zoom_cases "${program}|1600x1000|${asked}|1|option|zoom${asked}")
  endforeach()
endforeach()
list(APPEND zoom_cases "lumora|3840x2160|2|2|option|zoom2" "lumora|3840x2160|8|2|option|zoom8"
  "lumora|3840x2160|8|2|variable|variable8" "nodrel|1600x1000|1,5|1|option|refused"
  "flokat|1600x1000|two|1|variable|refusedvariable")
foreach(case ${zoom_cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 program)
  list(GET parts 1 screen)
  list(GET parts 2 asked)
  list(GET parts 3 expected)
  list(GET parts 4 how)
  list(GET parts 5 label)
  set(test ZoomOnScreen.${program}.${screen}.${label})
  add_test(NAME ${test} COMMAND ${CMAKE_CURRENT_LIST_DIR}/ZoomOnScreen.sh
    $<TARGET_FILE:${program}> ${zoom_screens}/${screen}.json ${asked} ${expected} ${how})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT
    "QT_SCALE_FACTOR=1;QT_ENABLE_HIGHDPI_SCALING=0;XDG_RUNTIME_DIR=${PLANE_TEST_RUNTIME_DIR}")
endforeach()
