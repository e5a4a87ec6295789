# Builds the Debian package from a configured build tree and checks it as a user and a packager
# meet it: its control fields, with the dependencies read from the program; the files it holds;
# lintian's verdict, with every tag of any level (when LINTIAN is on: the shipped build's package);
# the program's hardening; and the game installed from it into a scratch root, started by its
# launcher on a virtual X server, with its help opened, played to the end.
#
#   cmake -DBUILD_DIR=... -DOUT_DIR=... -DAPP_ID=... -DPYTHON=... -DDRIVER=... [-DLINTIAN=ON]
#         -P debian_package.cmake

file(REMOVE_RECURSE ${OUT_DIR})
execute_process(COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(GLOB packages ${OUT_DIR}/dotrune_*.deb)
list(LENGTH packages count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages (status ${status}):\n${log}")
endif()

function(field name wanted)
    execute_process(COMMAND dpkg-deb --field ${packages} ${name} OUTPUT_VARIABLE value
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT value MATCHES "${wanted}")
        message(FATAL_ERROR "${name}: \"${value}\" does not match \"${wanted}\"")
    endif()
endfunction()
field(Package "^dotrune$")
field(Section "^games$")
field(Maintainer ".+ <.+@.+>")
field(Description ".+\n .+")
field(Recommends "^fonts-noto-cjk \\| fonts-ipafont-gothic$")
foreach(dependency libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation libc6)
    field(Depends "(^|, )${dependency}( |,|$)")
endforeach()
# The versions come from the symbols the program uses, as dpkg-shlibdeps reads them.
foreach(dependency libc6 libstdc\\+\\+6 libqt6core6)
    field(Depends "(^|, )${dependency} \\(>= [0-9.]+\\)")
endforeach()

execute_process(COMMAND dpkg-deb --contents ${packages} OUTPUT_VARIABLE contents)
foreach(path
        "usr/games/dotrune -> ../lib/games/dotrune/dotrune"
        usr/lib/games/dotrune/dotrune
        usr/lib/games/dotrune/DotruneHelp.hlp
        usr/lib/games/dotrune/DotruneHelp.de.hlp
        usr/lib/games/dotrune/translations/dotrune_de.qm
        usr/lib/games/dotrune/translations/dotrune_ja.qm
        usr/share/man/man6/dotrune.6.gz
        usr/share/doc/dotrune/copyright
        usr/share/doc/dotrune/changelog.gz
        usr/share/applications/${APP_ID}.desktop
        usr/share/metainfo/${APP_ID}.metainfo.xml
        usr/share/icons/hicolor/16x16/apps/${APP_ID}.png
        usr/share/icons/hicolor/32x32/apps/${APP_ID}.png
        usr/share/icons/hicolor/256x256/apps/${APP_ID}.png)
    if(NOT contents MATCHES " \\./${path}\n")
        message(FATAL_ERROR "the package does not hold /${path}:\n${contents}")
    endif()
endforeach()

set(root ${OUT_DIR}/root)
execute_process(COMMAND dpkg-deb --extract ${packages} ${root} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --extract failed: ${status}")
endif()

if(LINTIAN)
    execute_process(COMMAND lintian --info --display-experimental --pedantic
                            --fail-on error,warning,info,pedantic,experimental ${packages}
                    RESULT_VARIABLE status OUTPUT_VARIABLE verdict ERROR_VARIABLE complaints)
    if(NOT status EQUAL 0 OR verdict MATCHES "(^|\n)[EWIPX]: ")
        message(FATAL_ERROR "lintian (status ${status}):\n${verdict}${complaints}")
    endif()

    # Lintian asks for PIE, relocations read-only and bound at start-up, and the checked C library
    # functions wherever the program calls one that has them; it does not look for the stack
    # protector. Fortification leaves no mark in a program that calls none, so the compiler's
    # commands are read for it.
    set(program ${root}/usr/lib/games/dotrune/dotrune)
    execute_process(COMMAND readelf --file-header --program-headers --dynamic --dyn-syms --wide ${program}
                    OUTPUT_VARIABLE elf)
    foreach(mark "Type: +DYN" "GNU_RELRO" "FLAGS_1\\) +Flags: NOW PIE" "__stack_chk_fail")
        if(NOT elf MATCHES "${mark}")
            message(FATAL_ERROR "the program lacks ${mark} in:\n${elf}")
        endif()
    endforeach()
    file(READ ${BUILD_DIR}/compile_commands.json commands)
    if(NOT commands MATCHES "-D_FORTIFY_SOURCE=2 [^\n]*app/main.cpp")
        message(FATAL_ERROR "app/main.cpp is compiled without -D_FORTIFY_SOURCE=2")
    endif()
endif()

execute_process(COMMAND ${PYTHON} ${DRIVER} installed ${root}/usr/games/dotrune RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the installed game failed (status ${status})")
endif()
