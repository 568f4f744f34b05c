# One fuzz target run for a fixed number of inputs from its seed corpus, with a fixed seed, so
# that a target its own check stops (or a sanitizer) fails the test, and a target stays alive:
#   cmake -DFUZZER=... -DSEEDS=... -DSCRATCH=... -DRUNS=... [-DDICT=...] -P smoke_run.cmake
# New inputs go to a scratch corpus under SCRATCH, made afresh each time; the seeds stay as
# they are. A crashing input is kept in SCRATCH/artifacts to reproduce.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/corpus ${SCRATCH}/artifacts)
set(options -runs=${RUNS} -seed=1 -max_len=4096 -print_final_stats=1
            -artifact_prefix=${SCRATCH}/artifacts/)
if(DICT)
    list(APPEND options -dict=${DICT})
endif()
execute_process(COMMAND ${FUZZER} ${options} ${SCRATCH}/corpus ${SEEDS}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    string(LENGTH "${output}" length)
    math(EXPR from "${length} - 4000")
    if(from LESS 0)
        set(from 0)
    endif()
    string(SUBSTRING "${output}" ${from} -1 tail)
    message(FATAL_ERROR "${FUZZER} stopped (status ${status}); the input is in "
                        "${SCRATCH}/artifacts:\n${tail}")
endif()
string(REGEX MATCH "stat::number_of_executed_units: *[0-9]+" executed "${output}")
message(STATUS "${executed}")
