# Windows build (MinGW-w64 i686): karvelo.exe, KeyPush.dll, the replay
# simulator in each demo installation, and the Win32 test executable.
add_compile_options(-Wall -Wextra)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0501 WINVER=0x0501)
add_link_options(-static -static-libgcc -static-libstdc++)
set(win_libs vfw32 comctl32 comdlg32 shell32 ole32 gdi32 user32 winmm)

add_library(karvelo_win32 STATIC ${core_sources} ${win32_sources})
target_include_directories(karvelo_win32 PUBLIC src ${STB_INCLUDE_DIR})
target_link_libraries(karvelo_win32 PUBLIC ${win_libs})

file(GLOB rc_sources CONFIGURE_DEPENDS src/ui/win32/*.rc)
# The credits pictures, drawn at build time and linked in as bitmap resources.
set(credits_art_rc "${CMAKE_BINARY_DIR}/credits-art/CreditsArt.rc")
add_custom_command(OUTPUT "${credits_art_rc}"
  COMMAND python3 "${CMAKE_SOURCE_DIR}/tools/credits-art/draw_credits_art.py" "${CMAKE_BINARY_DIR}/credits-art"
  DEPENDS tools/credits-art/draw_credits_art.py
  COMMENT "Drawing the credits pictures")
add_custom_target(credits_art DEPENDS "${credits_art_rc}")
add_executable(karvelo WIN32 src/ui/win32/Main.cpp ${rc_sources} "${credits_art_rc}")
target_link_libraries(karvelo PRIVATE karvelo_win32)
add_dependencies(karvelo credits_art)

add_library(KeyPush SHARED src/keypush/KeyPush.cpp)
set_target_properties(KeyPush PROPERTIES PREFIX "" OUTPUT_NAME KeyPush)
target_link_options(KeyPush PRIVATE -Wl,--kill-at)  # export "PushKeys", not "PushKeys@4"
target_link_libraries(KeyPush PRIVATE user32)

# The replay simulator, installed under each game's executable name.
file(GLOB sim_sources CONFIGURE_DEPENDS tools/replay-sim/*.cpp)
add_executable(replay-sim WIN32 ${sim_sources})
target_link_libraries(replay-sim PRIVATE karvelo_win32)

# The capture host runs one capture run from its command line, and the
# dialog driver answers dialogs from outside: the end-to-end tests' tools.
add_executable(capture-host WIN32 tools/capture-host/CaptureHost.cpp tools/capture-host/TestCompressor.cpp)
target_link_libraries(capture-host PRIVATE karvelo_win32)
add_executable(dialog-driver tools/capture-host/DialogDriver.cpp)
add_executable(capture-bench tools/capture-host/CaptureBench.cpp)
target_link_libraries(capture-bench PRIVATE karvelo_win32)
set(demo_games
  "GPL|gpl.exe" "NR4|Nascar Racing 4.exe" "NR2002|NR2002.exe" "NR2003|NR2003.exe")
set(demo_stamps)
foreach(entry ${demo_games})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 dir)
  list(GET parts 1 exe)
  set(dest "${CMAKE_BINARY_DIR}/demo/${dir}")
  file(GLOB_RECURSE demo_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/demo/${dir}/*")
  add_custom_command(OUTPUT "${dest}/.installed"
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${CMAKE_SOURCE_DIR}/demo/${dir}" "${dest}"
    COMMAND ${CMAKE_COMMAND} -E copy "$<TARGET_FILE:replay-sim>" "${dest}/${exe}"
    COMMAND ${CMAKE_COMMAND} -E touch "${dest}/.installed"
    DEPENDS replay-sim ${demo_files}
    COMMENT "Installing the demo ${dir}")
  list(APPEND demo_stamps "${dest}/.installed")
endforeach()
add_custom_target(demo ALL DEPENDS ${demo_stamps})

# GoogleTest from Debian's sources, compiled for Windows.
set(gtest_root /usr/src/googletest/googletest)
add_library(gtest_win STATIC ${gtest_root}/src/gtest-all.cc)
target_include_directories(gtest_win PUBLIC ${gtest_root}/include PRIVATE ${gtest_root})
file(GLOB_RECURSE wine_test_sources CONFIGURE_DEPENDS tests/wine/*.cpp)
add_executable(karvelo_wine_tests ${wine_test_sources} "${credits_art_rc}")
target_include_directories(karvelo_wine_tests PRIVATE tests tools)
target_link_libraries(karvelo_wine_tests PRIVATE karvelo_win32 gtest_win)
add_dependencies(karvelo_wine_tests credits_art)

# A timing program for the scaled window copy, run by hand under Wine.
add_executable(ImagingWineBench tests/bench/win32/ImagingWineBench.cpp)
target_link_libraries(ImagingWineBench PRIVATE karvelo_win32)

# Resource counts of a running process, read from the inside by a probe
# library it loads there: the soak's sampler.
add_library(ResourceProbe SHARED tools/proc-stats/ResourceProbe.cpp)
set_target_properties(ResourceProbe PROPERTIES PREFIX "")
target_link_libraries(ResourceProbe PRIVATE gdi32 user32)
add_executable(proc-stats tools/proc-stats/ProcStats.cpp)
target_include_directories(proc-stats PRIVATE src)
add_dependencies(proc-stats ResourceProbe)
