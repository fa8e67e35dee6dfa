add_library(desk_lights MODULE ${CMAKE_CURRENT_LIST_DIR}/fixtures/desk_lights.cpp)
set_target_properties(desk_lights PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
add_dependencies(community_tests desk_lights)
