/* The read-only data that a start on a screen of the usual density never reads, placed after all
   the rest of the program's: the computer's tables and its opening book, read once the computer
   first moves, and the dense splash picture's data, read only on a screen of twice the density.
   The kernel maps the program in blocks of 64 KiB around each page read, and with these amidst
   the data that every start reads, each start brought blocks of them into memory as well. */
SECTIONS {
    .rodata.late : {
        *libdotrune_engine.a:*(.rodata .rodata.*)
        *qrc_dense.cpp.o(.rodata._ZL16qt_resource_data)
    }
} INSERT AFTER .gcc_except_table;
