# Runs escape in its window on a script that writes SHOT, then checks the PNG and its size.
file(REMOVE ${SHOT})
execute_process(COMMAND ${EXE} --packages ${PACKAGES} --level 1 --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit status ${rc}")
endif()
if(NOT EXISTS ${SHOT})
  message(FATAL_ERROR "no shot written at ${SHOT}")
endif()
# A PNG: the signature, then the header chunk with the width and height, big-endian.
file(READ ${SHOT} head LIMIT 24 HEX)
string(SUBSTRING "${head}" 0 16 signature)
string(SUBSTRING "${head}" 32 8 width)
string(SUBSTRING "${head}" 40 8 height)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width STREQUAL "00000320" OR NOT height STREQUAL "000001e0")
  message(FATAL_ERROR "${SHOT} is not an 800 x 480 PNG (header ${head})")
endif()
