# Cross-builds Tallyport for 64-bit Windows with Debian's mingw-w64 (POSIX thread model, which
# std::thread and std::mutex need). Executables are linked statically, so they run under Wine
# or on a bare Windows machine without the compiler's DLLs beside them.
#
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TALLYPORT_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TALLYPORT_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALLYPORT_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TALLYPORT_MINGW_TRIPLET}-windres)

# Look for headers and libraries of the target only, but run the build machine's tools. Roots
# given on the command line, such as a Qt built for Windows, come first.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TALLYPORT_MINGW_TRIPLET})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# CTest runs the test executables through Wine when it is there.
find_program(TALLYPORT_WINE NAMES wine)
if(TALLYPORT_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TALLYPORT_WINE})
endif()
