# The symbolic icon is for a desktop to tint, so it is drawn in a single colour: every fill and
# stroke names the same one, and nothing paints with a gradient, a pattern or a picture.
#
#   cmake -DICON=... -P symbolic_icon.cmake

file(READ ${ICON} svg)
string(REGEX MATCHALL "(fill|stroke|stop-color|color)=\"[^\"]*\"" paints "${svg}")
set(colours)
foreach(paint IN LISTS paints)
    string(REGEX REPLACE "^[^=]*=\"(.*)\"$" "\\1" colour "${paint}")
    if(NOT colour STREQUAL "none")
        string(TOLOWER "${colour}" colour)
        list(APPEND colours ${colour})
    endif()
endforeach()
list(REMOVE_DUPLICATES colours)
list(LENGTH colours count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "${ICON} paints in ${count} colours: ${colours}")
endif()
if(svg MATCHES "<(linearGradient|radialGradient|pattern|image)[ >]|url\\(")
    message(FATAL_ERROR "${ICON} paints with more than its colour: ${CMAKE_MATCH_0}")
endif()
