# The usual hardening of a program that a distribution ships: a position-independent executable,
# read-only relocations resolved at start-up (full RELRO with BIND_NOW), stack protector, and the
# checked variants of the C library's string and memory functions. Fortification needs the
# optimiser, so a Debug build (the sanitizer build among them) goes without it.

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
