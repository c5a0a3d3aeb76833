# How every target of the project is compiled.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave fields at their defaults on purpose, and g++ 12 sees overlaps in
# plain string concatenation that are not there.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror
                    -Wno-missing-field-initializers -Wno-restrict)

if(PELLOW_SANITIZE)
  # The instrumentation misleads the analysis of uninitialised values; the release build keeps it.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()

# Lists the source files below the given folders of the current one.
function(pellow_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# Precompiles the library headers that nearly every file reads, plus any given ones.
function(pellow_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <variant> <vector>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
