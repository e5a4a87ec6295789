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
#
# Fortify is raised from the level 2 that bookworm's dpkg-buildflags gives to level 3, which GCC 12
# and glibc 2.34 onwards support: level 2 checks a copy only against a size the compiler knows, and
# this program's copies go into memory whose size only the running program knows, so that at level
# 2 no call was checked at all. The raise goes through dpkg-buildflags' own way for a package's
# maintainer to add flags, as debian/rules asks for it too.

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

option(DOTRUNE_DPKG_BUILDFLAGS "Harden the build with the flags of dpkg-buildflags" ON)
set(DOTRUNE_HARDENING_FEATURES hardening=+all)
set(DOTRUNE_FORTIFY_LEVEL "-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3")

if(DOTRUNE_DPKG_BUILDFLAGS)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${DOTRUNE_HARDENING_FEATURES}
                                "DEB_CPPFLAGS_MAINT_APPEND=${DOTRUNE_FORTIFY_LEVEL}" ${DPKG_BUILDFLAGS} --get ${kind}
                        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(O|g|ffile-prefix-map=|fdebug-prefix-map=)")
        set(dpkg_${kind} ${flags})
    endforeach()

    set(fortify ${dpkg_CPPFLAGS})
    list(FILTER fortify INCLUDE REGEX "^-[DU]_FORTIFY_SOURCE")
    list(FILTER dpkg_CPPFLAGS EXCLUDE REGEX "^-[DU]_FORTIFY_SOURCE")
    add_compile_options(${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS} "$<$<NOT:$<CONFIG:Debug>>:${fortify}>")
    add_link_options(${dpkg_LDFLAGS})
endif()
