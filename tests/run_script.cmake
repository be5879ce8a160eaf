# Runs escape headless on one script and checks its exit status (and, if given, its message).
string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND ${EXE} --headless --script ${SCRIPT} ${ARGS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL RC)
  message(FATAL_ERROR "exit status ${rc}, expected ${RC}")
endif()
if(NOT EXPECT_MESSAGE STREQUAL "" AND NOT err MATCHES "${EXPECT_MESSAGE}")
  message(FATAL_ERROR "message does not match ${EXPECT_MESSAGE}")
endif()
