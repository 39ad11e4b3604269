option(CRYSTAL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON) # the Java bridge is a shared library holding the whole game
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CRYSTAL_RESOURCES ${PROJECT_BINARY_DIR}/resources)

# Designated initialisers are our named arguments, so leaving fields out is the point.
# GCC 12 reports a false overlap in "literal" + std::string.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# Equal input must give an equal run on every processor: no fused multiply-add.
add_compile_options(-ffp-contract=off)

if(CRYSTAL_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
  add_library(leak-check OBJECT ${CMAKE_CURRENT_LIST_DIR}/LeakCheck.cpp)
  link_libraries(leak-check)
endif()

# Every .cpp file below the given folders, so that a new file needs no edit here.
function(sources_below result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# For the targets with hundreds of small files, whose compile time is mostly these headers.
function(precompile_standard_headers target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <string> <vector> <fmt/core.h> ${ARGN})
endfunction()
