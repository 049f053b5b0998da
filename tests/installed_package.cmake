# Installs the build in BUILD_DIR into a prefix under WORK_DIR, then configures, builds and
# runs the consumer project in CONSUMER_DIR against that prefix. Run with cmake -P and:
#   BUILD_DIR, WORK_DIR, CONSUMER_DIR, GENERATOR, CONFIG (may be empty),
#   CXX_COMPILER, CXX_FLAGS, LINKER_FLAGS (the flags the libraries were built with);
# optionally PROGRAM (the consumer's program, default consumer), ARGS (one argument for it) and
# EXPECTED (the one line it must print, default the Greeting line).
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

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_args}
  COMMAND_ERROR_IS_FATAL ANY)

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${consumer_build} -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_BUILD_TYPE=${CONFIG}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_CXX_FLAGS=${CXX_FLAGS}
    -DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}
  COMMAND_ERROR_IS_FATAL ANY)

# The package must come from the prefix just installed, not from one already on the machine.
file(STRINGS ${consumer_build}/CMakeCache.txt found_dir REGEX "^proptree_DIR:")
string(FIND "${found_dir}" "=${prefix}/" at)
if(at EQUAL -1)
  message(FATAL_ERROR "proptree was found outside ${prefix}: ${found_dir}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${consumer_build} ${config_args}
  COMMAND_ERROR_IS_FATAL ANY)

set(program ${consumer_build}/${PROGRAM})
if(CONFIG AND EXISTS ${consumer_build}/${CONFIG}/${PROGRAM})
  set(program ${consumer_build}/${CONFIG}/${PROGRAM})
endif()
execute_process(COMMAND ${program} ${ARGS} OUTPUT_VARIABLE output RESULT_VARIABLE result)
message(STATUS "${PROGRAM} printed: ${output}")
if(NOT result EQUAL 0 OR NOT output STREQUAL "${EXPECTED}\n")
  message(FATAL_ERROR "${PROGRAM} exited with ${result}; expected: ${EXPECTED}")
endif()
