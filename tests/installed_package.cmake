# Installs the build in BUILD_DIR into a prefix under WORK_DIR, then configures, builds and
# runs the consumer project in CONSUMER_DIR against that prefix, and builds and runs its
# program once more with the compiler flags that pkg-config gives for the installed proptree.pc. Run with cmake -P and:
#   BUILD_DIR, WORK_DIR, CONSUMER_DIR, GENERATOR, CONFIG (may be empty),
#   CXX_COMPILER, CXX_FLAGS, LINKER_FLAGS (the flags the libraries were built with);
# optionally PROGRAM (the consumer's program, default consumer), ARGS (one argument for it),
# EXPECTED (the one line it must print, default the Greeting line), NO_PKG_CONFIG (skips
# the pkg-config build, for a consumer that needs more than proptree.pc gives) and WITHOUT_QT
# (configures the consumer with Qt hidden from find_package, so that the package must not ask
# for it).
if(NOT PROGRAM)
  set(PROGRAM consumer)
endif()
if(NOT DEFINED EXPECTED)
  set(EXPECTED "Greeting = Hello from the installed package")
endif()
set(prefix ${WORK_DIR}/prefix)
set(consumer_build ${WORK_DIR}/consumer)
file(REMOVE_RECURSE ${WORK_DIR})

set(config_args)
if(CONFIG)
  set(config_args --config ${CONFIG})
endif()
set(qt_args)
if(WITHOUT_QT)
  set(qt_args -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON)
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_args}
  COMMAND_ERROR_IS_FATAL ANY)

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${consumer_build} -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_BUILD_TYPE=${CONFIG}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_CXX_FLAGS=${CXX_FLAGS}
    -DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}
    ${qt_args}
  COMMAND_ERROR_IS_FATAL ANY)

# The package must come from the prefix just installed, not from one already on the machine.
file(STRINGS ${consumer_build}/CMakeCache.txt found_dir REGEX "^proptree_DIR:")
string(FIND "${found_dir}" "=${prefix}/" at)
if(at EQUAL -1)
  message(FATAL_ERROR "proptree was found outside ${prefix}: ${found_dir}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${consumer_build} ${config_args}
  COMMAND_ERROR_IS_FATAL ANY)

# Runs the program and fails unless it printed the expected line.
function(expect_output program)
  execute_process(COMMAND ${program} ${ARGS} OUTPUT_VARIABLE output RESULT_VARIABLE result)
  message(STATUS "${program} printed: ${output}")
  if(NOT result EQUAL 0 OR NOT output STREQUAL "${EXPECTED}\n")
    message(FATAL_ERROR "${program} exited with ${result}; expected: ${EXPECTED}")
  endif()
endfunction()

set(program ${consumer_build}/${PROGRAM})
if(CONFIG AND EXISTS ${consumer_build}/${CONFIG}/${PROGRAM})
  set(program ${consumer_build}/${CONFIG}/${PROGRAM})
endif()
expect_output(${program})
if(NO_PKG_CONFIG)
  return()
endif()

find_program(PKG_CONFIG pkg-config REQUIRED)
file(GLOB_RECURSE pc_file ${prefix}/proptree.pc)
get_filename_component(pc_dir "${pc_file}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs proptree OUTPUT_VARIABLE pc_flags
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
separate_arguments(linker_flags UNIX_COMMAND "${LINKER_FLAGS}")
execute_process(
  COMMAND ${CXX_COMPILER} ${cxx_flags} ${CONSUMER_DIR}/main.cpp ${pc_flags} ${linker_flags}
    -o ${WORK_DIR}/consumer_pkg_config
  COMMAND_ERROR_IS_FATAL ANY)
expect_output(${WORK_DIR}/consumer_pkg_config)
