# Fails when a file of the rules, the window, the start-up or the toolkit's control model
# includes a Qt header. Only toolkit/qt/ may. The computer's engine includes neither Qt nor any
# other part of the game. Run as: cmake -DROOT=<source dir> -P qtboundary.cmake
file(GLOB_RECURSE sources LIST_DIRECTORIES false
     ${ROOT}/rules/*.h ${ROOT}/rules/*.cpp ${ROOT}/ui/*.h ${ROOT}/ui/*.cpp ${ROOT}/app/*.h ${ROOT}/app/*.cpp)
file(GLOB model LIST_DIRECTORIES false ${ROOT}/toolkit/*.h ${ROOT}/toolkit/*.cpp)
file(GLOB_RECURSE engine LIST_DIRECTORIES false ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp)
list(APPEND sources ${model} ${engine})

set(qt_include "#[ \t]*include[ \t]*[<\"](Qt[A-Za-z]*/|Q[A-Z][A-Za-z]*[>\"]|q[a-z0-9_]+\\.h[>\"])")
set(game_include "#[ \t]*include[ \t]*[<\"](toolkit|ui|rules|app)/")
set(leaks "")
# Adds to leaks every line of the files that includes what the pattern matches.
function(find_includes files pattern)
    foreach(source IN LISTS files)
        file(STRINGS ${source} lines REGEX "${pattern}")
        foreach(line IN LISTS lines)
            file(RELATIVE_PATH name ${ROOT} ${source})
            string(APPEND leaks "\n  ${name}: ${line}")
        endforeach()
    endforeach()
    set(leaks "${leaks}" PARENT_SCOPE)
endfunction()
find_includes("${sources}" "${qt_include}")
find_includes("${engine}" "${game_include}")

if(NOT sources)
    message(FATAL_ERROR "No sources found under ${ROOT}")
endif()
if(leaks)
    message(FATAL_ERROR "Qt or the game is included where it must not be:${leaks}")
endif()
