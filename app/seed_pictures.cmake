# The first screen's pictures at the default window size, drawn by the game itself in a dummy
# window on a fresh data folder, and put beside the executable (renamed there whole: a running
# game may have the old file mapped).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/one-frame.script "frames 1\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
                        ESCAPE_NO_SEED=1 ${EXE} --data-dir ${WORK}/data --script ${WORK}/one-frame.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/data/first-screen.pictures)
  message(FATAL_ERROR "the first screen's pictures were not drawn (exit status ${rc}): ${out}${err}")
endif()
file(RENAME ${WORK}/data/first-screen.pictures ${SEED})
file(REMOVE_RECURSE ${WORK})
