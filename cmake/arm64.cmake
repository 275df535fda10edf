# Builds the game for a phone's processor against Debian's :arm64 libraries, and runs what it built (the content
# step, the tests' discovery, ctest) through the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Finds the packages' files under lib/aarch64-linux-gnu rather than the host's.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/arm64)

# g++ finds no mold for a cross target by -fuse-ld=mold, but takes the `ld` in mold's own folder.
if(EXISTS /usr/libexec/mold/ld)
  set(CMAKE_EXE_LINKER_FLAGS_INIT -B/usr/libexec/mold)
  set(CMAKE_SHARED_LINKER_FLAGS_INIT -B/usr/libexec/mold)
endif()
