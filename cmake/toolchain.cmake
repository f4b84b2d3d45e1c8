# Compiler options, the compiler cache and the linker.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

# Records are filled with designated initialisers that leave the other fields at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_options(-g1 "-fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.")

# ON for the address and undefined-behaviour sanitizers, THREADS for the thread sanitizer, which
# cannot run beside them.
option(PLUMTAIL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(PLUMTAIL_SANITIZE STREQUAL "THREADS")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=thread)
  set(OPTIMISE_HOT -O1)
  set(OPTIMISE_COLD -O1)
elseif(PLUMTAIL_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
  set(OPTIMISE_HOT -O1)
  set(OPTIMISE_COLD -O0)
  # Every program gets the sanitizers' defaults, once the whole build is declared.
  add_library(sanitizer_defaults OBJECT "${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp")
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}"
                 CALL link_to_every_program sanitizer_defaults)
else()
  set(OPTIMISE_HOT -O2)
  set(OPTIMISE_COLD -Og)
endif()
# GCC 12 reports these two in correct standard-library code once it is inlined.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache, precompiled header included. The cache
  # reads a dollar in its settings as the start of a variable, so a checkout whose path has one
  # keeps its absolute paths and shares nothing.
  set(base_folder "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}")
  if(CMAKE_SOURCE_DIR MATCHES "[$]")
    set(base_folder)
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND}" -E env
      ${base_folder} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# link_to_every_program(LIBRARY [FOLDER]): links the library into each program declared in the
# folder, the source folder by default, and in those below it.
function(link_to_every_program library)
  set(folder "${ARGV1}")
  if(NOT folder)
    set(folder "${CMAKE_SOURCE_DIR}")
  endif()
  get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${target} PRIVATE ${library})
    endif()
  endforeach()
  get_property(below DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS below)
    link_to_every_program(${library} "${subfolder}")
  endforeach()
endfunction()

# add_layer(NAME FOLDERS folder... [LINKS library...] [HOT])
#
# A library of every source file under the folders. HOT is for code that runs on every frame or
# byte; the rest is optimised lightly, which builds much faster.
function(add_layer name)
  cmake_parse_arguments(LAYER "HOT" "" "FOLDERS;LINKS" ${ARGN})
  list(TRANSFORM LAYER_FOLDERS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${LAYER_LINKS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${LAYER_LINKS})
  if(LAYER_HOT)
    target_compile_options(${name} PRIVATE ${OPTIMISE_HOT})
  else()
    target_compile_options(${name} PRIVATE ${OPTIMISE_COLD})
  endif()
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()

set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <sstream> <stdexcept> <string> <string_view> <unordered_map>
    <utility> <variant> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)
