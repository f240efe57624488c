# The picture accessors, part of the program library (they need the framework's pictures).
list(APPEND DOLVANE_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures.h
)
