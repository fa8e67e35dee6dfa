# One test plugs a virtual pad into SDL.
set_source_files_properties(input/virtual_pad_test.cpp PROPERTIES INCLUDE_DIRECTORIES "${Sdl_INCLUDE_DIRS}")
