# The command line of the real program, run with no display at all: whatever it is given, it
# answers and ends before it would open a window. Run as: cmake -DDOTRUNE=<executable> -P command_line.cmake

function(run expected_status)
    execute_process(COMMAND ${DOTRUNE} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                    TIMEOUT 10)
    if(NOT status STREQUAL expected_status)
        message(FATAL_ERROR "dotrune ${ARGN}: status ${status}, not ${expected_status}\n${out}${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect text pattern what)
    if(NOT text MATCHES "${pattern}")
        message(FATAL_ERROR "${what}: no match for '${pattern}' in:\n${text}")
    endif()
endfunction()

run(0 --help)
expect("${out}" "^Usage: dotrune \\[options\\]" "--help")
foreach(word --computer --level red green easy medium hard --version)
    expect("${out}" "${word}" "--help")
endforeach()

run(0 --version)
expect("${out}" "^dotrune 2\\.0\n$" "--version")

# Refused with one line that says why, then the usage; the platform's own options are no
# exception, so they can neither retitle nor mirror the window.
foreach(arguments "--computer;blue" "--level;expert" "--computer" "--colour;red" "stray" "-reverse"
                  "-qwindowtitle;Other" "-qwindowgeometry;10x10" "-style;windows" "--computer;red;--computer;green")
    run(2 ${arguments})
    expect("${err}" "^dotrune: [^\n]+\nUsage: dotrune \\[options\\]" "dotrune ${arguments}")
    if(NOT out STREQUAL "")
        message(FATAL_ERROR "dotrune ${arguments} printed to its standard output:\n${out}")
    endif()
endforeach()
