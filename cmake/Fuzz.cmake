# Fuzz build (clang only): the portable core with libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer, and one executable per tests/fuzz/*.cpp.
set(fuzz_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
add_library(karvelo_fuzz_core STATIC ${core_sources} ${posix_sources})
target_include_directories(karvelo_fuzz_core PUBLIC src ${STB_INCLUDE_DIR})
target_compile_options(karvelo_fuzz_core PUBLIC ${fuzz_flags} -fsanitize=fuzzer-no-link)
target_link_options(karvelo_fuzz_core PUBLIC -fsanitize=address,undefined)

file(GLOB fuzz_sources CONFIGURE_DEPENDS tests/fuzz/*.cpp)
foreach(src ${fuzz_sources})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_include_directories(${name} PRIVATE tests)
  target_link_libraries(${name} PRIVATE karvelo_fuzz_core)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endforeach()
