# Builds the Debian packages as a distribution would, with dpkg-buildpackage from a scratch copy of
# the source tree, and checks them as a user and a packager meet them: the game's control fields,
# with the dependencies read from the program, and the files it holds; the debug symbols package
# that belongs to its program; lintian's verdict on the .changes, with every tag of any level; the
# program's hardening, and when the build tree is the optimised one (SHIPPED), that it is built
# with the same hardening and the same flags as the program there; and the game installed from the
# package into a scratch root, started as the menu starts it, with its help opened, played to the
# end, then purged, leaving nothing behind.
#
# The package is built without its tests (nocheck), which are this suite; with as many jobs as
# DEB_BUILD_OPTIONS' parallel=N asks for, else one a core.
#
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DOUT_DIR=... -DAPP_ID=... -DICON_SIZES=... -DPYTHON=...
#         -DDRIVER=... -DSHIPPED=ON|OFF -P debian_package.cmake

function(run)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT" "COMMAND")
    execute_process(COMMAND ${arg_COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        string(REPLACE ";" " " command "${arg_COMMAND}")
        message(FATAL_ERROR "${command} failed (status ${status}):\n${out}")
    endif()
    if(arg_OUTPUT)
        set(${arg_OUTPUT} "${out}" PARENT_SCOPE)
    endif()
endfunction()

# The scratch copy holds the files that git knows or would know, as a clean clone has them.
file(REMOVE_RECURSE ${OUT_DIR})
set(tree ${OUT_DIR}/dotrune)
run(COMMAND git -C ${SOURCE_DIR} ls-files --cached --others --exclude-standard OUTPUT files)
string(REPLACE "\n" ";" files "${files}")
foreach(name IN LISTS files)
    if(EXISTS ${SOURCE_DIR}/${name} AND NOT IS_DIRECTORY ${SOURCE_DIR}/${name})
        get_filename_component(folder ${tree}/${name} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(COPY_FILE ${SOURCE_DIR}/${name} ${tree}/${name})
    endif()
endforeach()
file(CHMOD ${tree}/debian/rules PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                            WORLD_READ WORLD_EXECUTE)

if("$ENV{DEB_BUILD_OPTIONS}" MATCHES "(^| )parallel=([0-9]+)")
    set(jobs ${CMAKE_MATCH_2})
else()
    cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_OPTIONS=nocheck parallel=${jobs}"
                        dpkg-buildpackage -us -uc -b
                WORKING_DIRECTORY ${tree} RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildpackage failed (status ${status}):\n${log}")
endif()
file(GLOB changes ${OUT_DIR}/dotrune_*.changes)
file(GLOB package ${OUT_DIR}/dotrune_*.deb)
file(GLOB symbols ${OUT_DIR}/dotrune-dbgsym_*.deb)
foreach(made changes package symbols)
    list(LENGTH ${made} count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "dpkg-buildpackage made ${count} ${made} files:\n${log}")
    endif()
endforeach()

function(field deb name wanted)
    run(COMMAND dpkg-deb --field ${deb} ${name} OUTPUT value)
    string(STRIP "${value}" value)
    if(NOT value MATCHES "${wanted}")
        message(FATAL_ERROR "${deb}: ${name}: \"${value}\" does not match \"${wanted}\"")
    endif()
endfunction()
field(${package} Package "^dotrune$")
field(${package} Version "^2\\.0-1$")
field(${package} Section "^games$")
field(${package} Maintainer ".+ <.+@.+>")
field(${package} Description ".+\n .+")
field(${package} Recommends "(^|, )fonts-noto-cjk \\| fonts-ipafont-gothic(,|$)")
foreach(dependency libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation libc6)
    field(${package} Depends "(^|, )${dependency}( |,|$)")
endforeach()
# The versions come from the symbols the program uses, as dpkg-shlibdeps reads them.
foreach(dependency libc6 libstdc\\+\\+6 libqt6core6)
    field(${package} Depends "(^|, )${dependency} \\(>= [0-9.]+\\)")
endforeach()
field(${symbols} Package "^dotrune-dbgsym$")
field(${symbols} Depends "^dotrune \\(= 2\\.0-1\\)$")

run(COMMAND dpkg-deb --contents ${package} OUTPUT contents)
set(paths
    "usr/games/dotrune -> ../lib/games/dotrune/dotrune"
    usr/lib/games/dotrune/dotrune
    usr/lib/games/dotrune/DotruneHelp.hlp
    usr/lib/games/dotrune/DotruneHelp.de.hlp
    usr/lib/games/dotrune/translations/dotrune_de.qm
    usr/lib/games/dotrune/translations/dotrune_ja.qm
    usr/lib/games/dotrune/translations/dotrune_ja.ttf
    usr/share/man/man6/dotrune.6.gz
    usr/share/man/de/man6/dotrune.6.gz
    usr/share/doc/dotrune/copyright
    usr/share/doc/dotrune/changelog.gz
    usr/share/doc/dotrune/changelog.Debian.gz
    usr/share/lintian/overrides/dotrune
    usr/share/applications/${APP_ID}.desktop
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/icons/hicolor/symbolic/apps/${APP_ID}-symbolic.svg)
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
foreach(size IN LISTS ICON_SIZES)
    list(APPEND paths usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS paths)
    if(NOT contents MATCHES " \\./${path}\n")
        message(FATAL_ERROR "the package does not hold /${path}:\n${contents}")
    endif()
endforeach()

run(COMMAND lintian --info --display-experimental --pedantic --fail-on error,warning,info,pedantic,experimental
                    ${changes}
    OUTPUT verdict)
if(verdict MATCHES "(^|\n)[EWIPX]: ")
    message(FATAL_ERROR "lintian:\n${verdict}")
endif()

set(root ${OUT_DIR}/root)
set(admin ${root}/var/lib/dpkg)
file(MAKE_DIRECTORY ${admin}/info ${admin}/updates ${admin}/triggers)
file(TOUCH ${admin}/status ${admin}/available)
set(dpkg dpkg --root=${root} --log=${OUT_DIR}/dpkg.log --force-not-root --force-depends)
run(COMMAND ${dpkg} --install ${package} ${symbols})

# The debug symbols are those of the program: its build ID names the file that holds them.
set(program ${root}/usr/lib/games/dotrune/dotrune)
run(COMMAND readelf --notes ${program} OUTPUT notes)
if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "the program has no build ID:\n${notes}")
endif()
set(debug_file ${root}/usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug)
if(NOT EXISTS ${debug_file})
    message(FATAL_ERROR "the debug symbols package has no ${debug_file}")
endif()
run(COMMAND readelf --section-headers --wide ${debug_file} OUTPUT sections)
if(NOT sections MATCHES " \\.debug_info ")
    message(FATAL_ERROR "${debug_file} holds no debugging information:\n${sections}")
endif()
run(COMMAND readelf --section-headers --wide ${program} OUTPUT sections)
if(sections MATCHES " \\.(debug_info|symtab) ")
    message(FATAL_ERROR "the program is not stripped:\n${sections}")
endif()

function(hardening program result)
    execute_process(COMMAND hardening-check --nocfprotection ${program}
                    RESULT_VARIABLE status OUTPUT_VARIABLE verdict ERROR_VARIABLE verdict)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "hardening-check (status ${status}):\n${verdict}")
    endif()
    foreach(line "Position Independent Executable" "Stack protected" "Fortify Source functions" "Read-only relocations"
                 "Immediate binding")
        if(NOT verdict MATCHES "${line}: yes")
            message(FATAL_ERROR "${program}: ${line} is not yes:\n${verdict}")
        endif()
    endforeach()
    string(REGEX REPLACE "^[^\n]*\n" "" verdict "${verdict}")
    set(${result} "${verdict}" PARENT_SCOPE)
endfunction()
hardening(${program} packaged)

# The flags that make the program what it is, from the compiler's command for main.cpp.
function(program_flags build result)
    file(READ ${build}/compile_commands.json commands)
    if(NOT commands MATCHES "\"command\": \"([^\"]*app/main\\.cpp)\"")
        message(FATAL_ERROR "${build} does not compile app/main.cpp")
    endif()
    separate_arguments(flags UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(FILTER flags INCLUDE REGEX "^-(O.*|g|f(stack|PIE|pie|PIC|pic).*|W(format.*|error=format.*|date-time)|D(_FORTIFY_SOURCE=.*|NDEBUG)|U_FORTIFY_SOURCE)$")
    list(REMOVE_DUPLICATES flags)
    list(SORT flags)
    set(${result} "${flags}" PARENT_SCOPE)
endfunction()
file(GLOB package_build ${tree}/obj-*)
program_flags(${package_build} package_flags)
message(STATUS "The package's program is built with ${package_flags}")
if(NOT package_flags MATCHES "(^|;)-D_FORTIFY_SOURCE=3(;|$)")
    message(FATAL_ERROR "the package's program is built without Fortify at level 3: ${package_flags}")
endif()
if(SHIPPED)
    program_flags(${BUILD_DIR} build_flags)
    if(NOT package_flags STREQUAL build_flags)
        message(FATAL_ERROR "the package's program is built with ${package_flags}, the build tree's with ${build_flags}")
    endif()
    hardening(${BUILD_DIR}/bin/dotrune built)
    if(NOT packaged STREQUAL built)
        message(FATAL_ERROR "the package's program is hardened as\n${packaged}the build tree's as\n${built}")
    endif()
endif()

# A menu runs the entry's Exec from the PATH, where /usr/games is.
file(STRINGS ${root}/usr/share/applications/${APP_ID}.desktop exec REGEX "^Exec=" LIMIT_COUNT 1)
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" command "${exec}")
run(COMMAND ${PYTHON} ${DRIVER} installed ${root}/usr/games/${command})

run(COMMAND ${dpkg} --purge dotrune-dbgsym dotrune)
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
list(FILTER left EXCLUDE REGEX "^var(/lib(/dpkg(/.*)?)?)?$")
if(left)
    message(FATAL_ERROR "the purge left behind: ${left}")
endif()
execute_process(COMMAND dpkg-query --admindir=${admin} --show dotrune dotrune-dbgsym RESULT_VARIABLE status
                OUTPUT_VARIABLE known ERROR_QUIET)
if(status EQUAL 0)
    message(FATAL_ERROR "dpkg still knows after the purge:\n${known}")
endif()
