# One library per folder: every .cpp directly in the folder (no recursion) is
# part of it, so adding a class needs no edit here. A folder's line is written
# by the change that creates the folder: a folder without sources is an error,
# not an empty library. DEPS names what the folder's code calls (the folders
# of the system and of the engine, the packages); the few libraries that call
# each other name each other where their lines say why, and CMake links such
# a cycle by repeating it. A folder may give some of its classes a library of
# their own: CLASSES names them for that library, EXCEPT leaves them out of
# the folder's.
#
#   mahjong_library(<name> <folder> [CLASSES <class>...] [EXCEPT <class>...]
#                   [DEPS <targets>...])
function(mahjong_library name folder)
  cmake_parse_arguments(ARG "" "" "CLASSES;EXCEPT;DEPS" ${ARGN})
  if(ARG_CLASSES)
    set(sources "")
    foreach(class IN LISTS ARG_CLASSES)
      list(APPEND sources "${PROJECT_SOURCE_DIR}/${folder}/${class}.cpp")
    endforeach()
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp"
         "${PROJECT_SOURCE_DIR}/${folder}/*.c")
  endif()
  foreach(class IN LISTS ARG_EXCEPT)
    list(REMOVE_ITEM sources "${PROJECT_SOURCE_DIR}/${folder}/${class}.cpp")
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "mahjong_library(${name}): ${folder} has no sources")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY MAHJONG_BUILT_FOLDERS "${folder}")
endfunction()

# Fails the configure when a folder under <parent> holds sources that no
# library or program compiles (a folder added without its line, or a line
# lost in a merge), so that code is never silently left out of the build.
#
#   mahjong_check_folders_built(<parent>)
function(mahjong_check_folders_built parent)
  get_property(built GLOBAL PROPERTY MAHJONG_BUILT_FOLDERS)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${parent}/*")
  foreach(child IN LISTS children)
    file(GLOB sources CONFIGURE_DEPENDS "${child}/*.cpp" "${child}/*.c")
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${child}")
    if(IS_DIRECTORY "${child}" AND sources AND NOT folder IN_LIST built)
      message(FATAL_ERROR "${folder} has sources but no mahjong_library or mahjong_tests line")
    endif()
  endforeach()
endfunction()

# Links a program of the build tree with the given libraries, and with the
# piece that hands the engine the game's file names and the build tree's
# asset folders before main (tools/buildtree).
#
#   mahjong_program_links(<target> <libraries>...)
function(mahjong_program_links target)
  target_link_libraries(${target} PRIVATE ${ARGN} mj_build_tree_files)
endfunction()

# An executable from every .cpp directly in one folder, linked with the given
# libraries. Like a library's, the folder must hold sources.
#
#   mahjong_folder_program(<name> <folder> <libraries>...)
function(mahjong_folder_program name folder)
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    message(FATAL_ERROR "${name}: ${folder} has no sources")
  endif()
  add_executable(${name} ${sources})
  mahjong_program_links(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY MAHJONG_BUILT_FOLDERS "${folder}")
endfunction()

# One test program per test folder, its tests registered with CTest one by
# one. Tests run with the build's tests/ folder as working directory unless
# they change it themselves.
#
# TSAN marks a program that scripts/test.sh also runs under ThreadSanitizer.
# Every program also runs under AddressSanitizer and
# UndefinedBehaviorSanitizer, except those marked NO_ASAN (a program that
# starts a JVM: its runtime's own handling of memory and signals does not
# agree with AddressSanitizer's), which an address-sanitized build leaves out.
#
#   mahjong_tests(<name> <folder> [TSAN] [NO_ASAN] [DEPS <targets>...])
function(mahjong_tests name folder)
  cmake_parse_arguments(ARG "TSAN;NO_ASAN" "" "DEPS" ${ARGN})
  if(ARG_NO_ASAN AND MAHJONG_SANITIZE MATCHES "address")
    return()
  endif()
  mahjong_folder_program(${name} ${folder} ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    MAHJONG_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    MAHJONG_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(ARG_TSAN)
    set_property(GLOBAL APPEND PROPERTY MAHJONG_TSAN_TESTS ${name})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "MAHJONG_SOURCE_DIR=${PROJECT_SOURCE_DIR};MAHJONG_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()

# A benchmark program from the sources of one bench folder.
function(mahjong_bench name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  mahjong_folder_program(${name} ${folder} ${ARG_DEPS} benchmark::benchmark
                         benchmark::benchmark_main)
endfunction()

# A libFuzzer target (MAHJONG_FUZZ builds only): one source in tests/fuzz, its
# seed corpus in tests/fuzz/<name>/ (and the large seeds that
# tests/fuzz/large_seeds.py writes for it). MAX_LEN is the longest input the
# fuzzer tries: above the largest input the parser accepts, so that its
# limits are in reach.
#
#   mahjong_fuzz(<name> <source> MAX_LEN <bytes> [DEPS <targets>...])
function(mahjong_fuzz name source)
  cmake_parse_arguments(ARG "" "MAX_LEN" "DEPS" ${ARGN})
  if(NOT ARG_MAX_LEN)
    message(FATAL_ERROR "mahjong_fuzz(${name}): MAX_LEN missing")
  endif()
  add_executable(${name} ${source})
  mahjong_program_links(${name} ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY MAHJONG_FUZZ_TARGETS ${name})
  set_property(GLOBAL APPEND PROPERTY MAHJONG_FUZZ_MAX_LENGTHS "${name} ${ARG_MAX_LEN}")
endfunction()

# Writes the lists scripts/test.sh reads: the programs run under
# ThreadSanitizer, the fuzz targets and their longest inputs.
function(mahjong_write_target_lists)
  get_property(tsan GLOBAL PROPERTY MAHJONG_TSAN_TESTS)
  get_property(fuzz GLOBAL PROPERTY MAHJONG_FUZZ_TARGETS)
  get_property(lengths GLOBAL PROPERTY MAHJONG_FUZZ_MAX_LENGTHS)
  string(REPLACE ";" "\n" tsan "${tsan}")
  string(REPLACE ";" "\n" fuzz "${fuzz}")
  string(REPLACE ";" "\n" lengths "${lengths}")
  file(WRITE "${PROJECT_BINARY_DIR}/tsan-tests.txt" "${tsan}\n")
  file(WRITE "${PROJECT_BINARY_DIR}/fuzz-targets.txt" "${fuzz}\n")
  file(WRITE "${PROJECT_BINARY_DIR}/fuzz-max-lengths.txt" "${lengths}\n")
endfunction()
