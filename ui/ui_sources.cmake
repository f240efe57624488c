# The Qt part of the framework layer: the one library that includes Qt headers.
add_library(dolvane_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exceptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filetype.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/process.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/properties.cpp
  ${CMAKE_CURRENT_LIST_DIR}/runtime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/standard_edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window.cpp
)
target_include_directories(dolvane_ui PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(dolvane_ui PUBLIC dolvane_text
  PRIVATE Qt6::Widgets Qt6::PrintSupport dolvane_options)
target_compile_features(dolvane_ui PUBLIC cxx_std_20)
