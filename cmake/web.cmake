# Built with Emscripten (emcmake cmake): the core as WebAssembly, the console
# that carries it out for a page (src/web), and the core's GoogleTest tests,
# run under node. Exceptions are JavaScript's (-fexceptions): wasm's own
# exceptions do not go together with Asyncify in this Emscripten.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_subdirectory(src/core)
add_subdirectory(src/web)
if(BUILD_TESTING)
  enable_testing()
  add_subdirectory(tests/web_core)
endif()
