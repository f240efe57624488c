# Support shared by the tests of the framework layer and the windows: a headless QApplication
# main, recorders for messages and beeps, and a watchdog against modal dialogs.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_library(dolvane_gui_test_support STATIC
  support/gui_test.cpp support/gui_test_main.cpp support/edit_sequences.cpp)
target_include_directories(dolvane_gui_test_support PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(dolvane_gui_test_support
  PUBLIC dolvane_ui GTest::gtest Qt6::Widgets Qt6::Test PRIVATE dolvane_options)
target_compile_definitions(dolvane_gui_test_support PUBLIC
  DOLVANE_TEST_RESOURCES="${PROJECT_BINARY_DIR}/tests/resources")

# One line per test program: dolvane_add_test(<name> SOURCES <file> LIBS <libs>).
dolvane_add_test(menu_bars_test SOURCES menu_bars_test.cpp LIBS dolvane_program GTest::gtest_main)
dolvane_add_test(resources_test SOURCES resources_test.cpp
  LIBS dolvane_resources Qt6::Gui GTest::gtest_main)
target_compile_definitions(resources_test PRIVATE
  DOLVANE_PICTURE_DIR="${PROJECT_SOURCE_DIR}/resources")
dolvane_add_test(printing_test SOURCES printing_test.cpp
  LIBS dolvane_gui_test_support Qt6::PrintSupport)

# The main window through the user's paths.
dolvane_add_test(main_window_test SOURCES main_window_test.cpp
  LIBS dolvane_program dolvane_gui_test_support)
# The picture accessors. Built into a folder with no resources beside it, so that a missing
# picture file is really missing. The retry rule has a program of its own: the accessors keep
# what they opened for the life of the process.
foreach(name pictures_test picture_retry_test)
  dolvane_add_test(${name} SOURCES ${name}.cpp LIBS dolvane_program dolvane_gui_test_support)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/without_resources)
endforeach()
dolvane_add_test(ui_window_test SOURCES ui_window_test.cpp LIBS dolvane_ui dolvane_gui_test_support)
# Its OnDesktopTest cases once more on a real X display under a window manager.
dolvane_add_script_test(ui_window_test_under_window_manager
  ${CMAKE_CURRENT_SOURCE_DIR}/window_manager_test.sh $<TARGET_FILE:ui_window_test>
  --gtest_filter=*OnDesktopTest*)
dolvane_add_test(ui_desktop_entry_test SOURCES ui_desktop_entry_test.cpp
  LIBS dolvane_ui dolvane_gui_test_support)
dolvane_add_desktop_resources(ui_desktop_entry_test)
target_compile_definitions(ui_desktop_entry_test PRIVATE DOLVANE_APP_ID="${DOLVANE_APP_ID}"
  DOLVANE_ICON_DIR="${PROJECT_SOURCE_DIR}/resources/desktop")
dolvane_add_test(description_window_test SOURCES description_window_test.cpp
  LIBS dolvane_program dolvane_gui_test_support)
# Text into the program's text controls by every route; once more on a real X display, where the
# clipboard is the X server's and a middle click pastes the primary selection.
dolvane_add_test(text_input_test SOURCES text_input_test.cpp
  LIBS dolvane_program dolvane_gui_test_support)
dolvane_add_script_test(text_input_test_on_x
  ${CMAKE_CURRENT_SOURCE_DIR}/window_manager_test.sh $<TARGET_FILE:text_input_test>)

# The About window, start-up and the file types, through the program's own start-up.
dolvane_add_test(about_window_test SOURCES about_window_test.cpp
  LIBS dolvane_program dolvane_gui_test_support)
# Each window's widgets after the window is closed and let go, before they are deleted.
dolvane_add_test(closed_window_test SOURCES closed_window_test.cpp
  LIBS dolvane_program dolvane_gui_test_support)
dolvane_add_test(startup_test SOURCES startup_test.cpp
  LIBS dolvane_program dolvane_gui_test_support)
dolvane_add_test(filetypes_test SOURCES filetypes_test.cpp LIBS dolvane_program GTest::gtest_main)
dolvane_add_test(ui_controls_test SOURCES ui_controls_test.cpp LIBS dolvane_ui dolvane_gui_test_support)

# The real executable on a virtual X display; skipped when xvfb-run or xdotool is missing.
dolvane_add_script_test(smoke_test ${CMAKE_CURRENT_SOURCE_DIR}/smoke_test.sh $<TARGET_FILE:dolvane>)
# The program installed into a scratch prefix, checked as a desktop finds it and then run
# from there; skipped when a tool is missing.
dolvane_add_script_test(install_test
  ${CMAKE_CURRENT_SOURCE_DIR}/install_test.sh ${PROJECT_BINARY_DIR} ${DOLVANE_APP_ID})
# The installed program, used under strace: of its files under share/ it opens only its two
# pictures. Skipped when a tool is missing.
dolvane_add_script_test(files_opened_test
  ${CMAKE_CURRENT_SOURCE_DIR}/files_opened_test.sh ${PROJECT_BINARY_DIR})
# The same executable losing its X display while a message box is open.
dolvane_add_script_test(display_lost_test
  ${CMAKE_CURRENT_SOURCE_DIR}/display_lost_test.sh $<TARGET_FILE:dolvane>)
dolvane_add_test(ui_menu_test SOURCES ui_menu_test.cpp LIBS dolvane_ui dolvane_gui_test_support)
dolvane_add_test(ui_runtime_test SOURCES ui_runtime_test.cpp LIBS dolvane_ui dolvane_gui_test_support)
# RuntimeInit makes the application instance itself here: no harness main.
dolvane_add_test(ui_process_test SOURCES ui_process_test.cpp
  LIBS dolvane_ui Qt6::Widgets Qt6::Test GTest::gtest_main)

# Pictures of the windows for the README, made headless: tools/screenshots
add_executable(dolvane_screenshots EXCLUDE_FROM_ALL screenshots.cpp)
target_link_libraries(dolvane_screenshots PRIVATE dolvane_program Qt6::Widgets dolvane_options)
target_compile_definitions(dolvane_screenshots PRIVATE
  DOLVANE_PICTURE_DIR="${PROJECT_SOURCE_DIR}/resources")
