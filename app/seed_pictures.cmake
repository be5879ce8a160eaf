# The first screen's pictures at the default window size, drawn by the game itself in a dummy
# window on a fresh data folder, and put beside the executable (renamed there whole: a running
# game may have the old file mapped).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/one-frame.script "frames 1\n")
# the connectivity probe, which starts after the first frame, goes nowhere from a build
file(WRITE ${WORK}/settings.json "{\"probeAddress\": \"http://127.0.0.1:9/\"}\n")
# (a sanitized build: its leak check is the tests' business, not the build's)
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
                        ESCAPE_NO_SEED=1 ASAN_OPTIONS=detect_leaks=0
                        ${EXE} --data-dir ${WORK}/data --settings ${WORK}/settings.json --script ${WORK}/one-frame.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/data/first-screen.pictures)
  message(FATAL_ERROR "the first screen's pictures were not drawn (exit status ${rc}): ${out}${err}")
endif()
file(RENAME ${WORK}/data/first-screen.pictures ${SEED})
file(REMOVE_RECURSE ${WORK})
