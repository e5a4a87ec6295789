# The usual hardening of a program that a distribution ships: a position-independent executable,
# read-only relocations resolved at start-up (full RELRO with BIND_NOW), stack protector, and the
# checked variants of the C library's string and memory functions.
#
# The flags are Debian's own, as dpkg-buildflags gives them with every hardening feature on, so
# that a developer's build and the Debian package (debian/rules asks for the same features) are
# hardened alike. The package's build passes them through the environment, as debhelper does, and
# turns DOTRUNE_DPKG_BUILDFLAGS off so that they are not given twice. The optimisation and debug
# flags stay the build type's; fortification needs the optimiser, so a Debug build (the sanitizer
# build among them) goes without it.

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

option(DOTRUNE_DPKG_BUILDFLAGS "Harden the build with the flags of dpkg-buildflags" ON)
set(DOTRUNE_HARDENING_FEATURES hardening=+all)

if(DOTRUNE_DPKG_BUILDFLAGS)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${DOTRUNE_HARDENING_FEATURES}
                                ${DPKG_BUILDFLAGS} --get ${kind}
                        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(O|g|ffile-prefix-map=|fdebug-prefix-map=)")
        set(dpkg_${kind} ${flags})
    endforeach()

    set(fortify ${dpkg_CPPFLAGS})
    list(FILTER fortify INCLUDE REGEX "^-D_FORTIFY_SOURCE=")
    list(FILTER dpkg_CPPFLAGS EXCLUDE REGEX "^-D_FORTIFY_SOURCE=")
    add_compile_options(${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS} "$<$<NOT:$<CONFIG:Debug>>:${fortify}>")
    add_link_options(${dpkg_LDFLAGS})
endif()
