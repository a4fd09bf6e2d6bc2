# Text through Qt: the painter that puts glyphs into the bitmap, and the map from the
# forms' face names to this machine's fonts, which the controls use too. Included by
# the backend's CMakeLists.
add_library(graph2d_qt_text STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FontMap.h ${CMAKE_CURRENT_LIST_DIR}/FontMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtTextPainter.h ${CMAKE_CURRENT_LIST_DIR}/QtTextPainter.cpp
)
plane_defaults(graph2d_qt_text)
target_link_libraries(graph2d_qt_text PUBLIC graph2d_raster Qt6::Gui)
