# The formula engine built by Emscripten for Node, with Extended in software: what the
# engine's web tests (tests/graph2d/engine/web) and its timing (bench/web/engine) stand
# on. Included after project() and the project's own flags, with plane_root set to the
# repository.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()
set(PLANE_SOFT_EXTENDED ON)

# The faults are C++ exceptions, which Emscripten does not catch unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)

function(plane_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -ffp-contract=off -fno-fast-math)
  target_compile_definitions(${target} PRIVATE PLANE_SOFT_EXTENDED)
  target_include_directories(${target} PRIVATE ${plane_root})
endfunction()

add_subdirectory(${plane_root}/graph2d/engine engine)
