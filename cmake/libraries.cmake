find_package(PkgConfig REQUIRED)
set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)

# Each becomes the target PkgConfig::<name>. glm, nlohmann-json and CLI11 are headers on the default path.
foreach(name bullet fmt freetype2 glesv2 harfbuzz libcurl openal sdl2 spdlog sqlite3 stb)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${name})
endforeach()

# Parsed once for each target instead of once for each file.
set(BROKKEL_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
