# Builds the Debian package from a configured build tree and checks its control fields and that
# it holds the installed files under /usr.
#
#   cmake -DBUILD_DIR=... -DOUT_DIR=... -DAPP_ID=... -P debian_package.cmake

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
foreach(dependency libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation libc6)
    field(Depends "(^|, )${dependency}( |,|$)")
endforeach()

execute_process(COMMAND dpkg-deb --contents ${packages} OUTPUT_VARIABLE contents)
foreach(path
        usr/bin/dotrune
        usr/bin/DotruneHelp.hlp
        usr/share/applications/${APP_ID}.desktop
        usr/share/metainfo/${APP_ID}.metainfo.xml
        usr/share/icons/hicolor/32x32/apps/${APP_ID}.png
        usr/share/icons/hicolor/256x256/apps/${APP_ID}.png)
    if(NOT contents MATCHES " \\./${path}\n")
        message(FATAL_ERROR "the package does not hold /${path}:\n${contents}")
    endif()
endforeach()
