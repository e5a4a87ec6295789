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

# A start that cannot go on says why in one line, in the user's language though no application is
# there yet to translate it, and with status 1; in the C locale, whatever LANGUAGE asks for, the line
# is the English one. The line is matched whole, as a pattern.
function(refused environment line)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${ARGN} RESULT_VARIABLE status
                    OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 10)
    if(NOT status STREQUAL 1 OR NOT out STREQUAL "" OR NOT err MATCHES "^${line}\n$")
        message(FATAL_ERROR "${environment} ${ARGN}: status ${status}, not 1 with the line '${line}':\n${out}${err}")
    endif()
endfunction()

set(german LANGUAGE=de LANG=de_DE.UTF-8)
set(japanese LANGUAGE=ja LANG=ja_JP.UTF-8)
set(nowhere DISPLAY=:nowhere)
set(few_descriptors sh -c "ulimit -n 8 && exec \"$0\" \"$@\"" ${DOTRUNE})

refused("" "dotrune: cannot connect to the display \\(none: DISPLAY is not set\\)" ${DOTRUNE})
refused("${german}" "dotrune: keine Verbindung zur Anzeige \\(keine: DISPLAY ist nicht gesetzt\\)" ${DOTRUNE})
refused("${nowhere}" "dotrune: cannot connect to the display :nowhere" ${DOTRUNE})
refused("${nowhere};LANGUAGE=de" "dotrune: cannot connect to the display :nowhere" ${DOTRUNE})
refused("${nowhere};${german}" "dotrune: keine Verbindung zur Anzeige :nowhere" ${DOTRUNE})
refused("${nowhere};${german}" "dotrune: keine Verbindung zur Anzeige :nowhere" ${DOTRUNE} --level hard)
refused("${nowhere};${japanese}" "dotrune: ディスプレイ :nowhere に接続できません" ${DOTRUNE})
refused("" "dotrune: too few file descriptors: [0-9]+ free, 32 needed \\(raise the limit with ulimit -n\\)"
        ${few_descriptors})
refused("${german}" "dotrune: zu wenige Dateideskriptoren: [0-9]+ frei, 32 nötig \\(erhöhen Sie die Grenze mit ulimit -n\\)"
        ${few_descriptors})
