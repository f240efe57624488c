# The executable. It is written to app/ in the build tree, beside the resources/ folder that
# holds the pictures; once installed, it finds them in ../share/dolvane. Its application id and
# window icon it carries itself.
include(GNUInstallDirs)

add_executable(dolvane ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(dolvane PRIVATE dolvane_program dolvane_options)
dolvane_add_desktop_resources(dolvane)
set_target_properties(dolvane PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/app)
install(TARGETS dolvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
