# The Description window: its class and building, its commands, and the printing of its text.
list(APPEND DOLVANE_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DescriptionWnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DescriptionWnd.h
)
