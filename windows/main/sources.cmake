# The main window: its class and building, its input handling, its menu commands.
list(APPEND DOLVANE_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ControlWnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlWnd.h
  ${CMAKE_CURRENT_LIST_DIR}/ControlWndInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlWndCommands.cpp
)
