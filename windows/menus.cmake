# The two menu bars and the table-driven builder they share.
list(APPEND DOLVANE_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/menu_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_table.h
  ${CMAKE_CURRENT_LIST_DIR}/main/Menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main/Menu.h
  ${CMAKE_CURRENT_LIST_DIR}/description/MenuBar2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/description/MenuBar2.h)
