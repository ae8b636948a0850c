# Compiler settings, and the two functions that every target of the game is made with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Settings structs are filled with designated initialisers that leave defaults out.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# g++ 12 reports impossible overlaps inside std::string's own operator+ when it optimises.
add_compile_options(-Wno-restrict)
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let separate checkouts share one cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Precompiles the headers that nearly every file uses.
function(huemend_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
        <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
        <deque> <numeric> <random> <ranges> <set> <source_location> <engine/scene/Fields.h> <engine/scene/World.h> ${ARGN})
endfunction()

# An object library of every source file in the given folders, except a program's main.cpp.
function(huemend_objects name)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE fmt::fmt)
    huemend_precompile(${name})
endfunction()

# A program that holds the whole game, and is of no use without the derived data.
function(huemend_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE whole_game)
    add_dependencies(${name} data)
endfunction()
