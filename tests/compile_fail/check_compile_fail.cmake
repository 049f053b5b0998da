# Compiles SOURCE twice with the project's headers: with PROPTREE_MISTAKE=0 it must compile
# cleanly, with PROPTREE_MISTAKE=1 it must fail and the compiler's output must match EXPECT.
# The first run proves that the snippet fails for the mistake and nothing else.
foreach(var CXX_COMPILER SOURCE_DIR SOURCE EXPECT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_compile_fail.cmake needs -D${var}=...")
  endif()
endforeach()

set(command ${CXX_COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I${SOURCE_DIR} -x c++)

execute_process(COMMAND ${command} -DPROPTREE_MISTAKE=0 ${SOURCE}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} does not compile even without the mistake:\n${out}")
endif()

execute_process(COMMAND ${command} -DPROPTREE_MISTAKE=1 ${SOURCE}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiles with the mistake; it must be refused")
endif()
if(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "${SOURCE} is refused, but the diagnostic does not say \"${EXPECT}\":\n${out}")
endif()
