# The About window shown at start-up.
list(APPEND DOLVANE_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AboutWnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AboutWnd.h
)
