#pragma once
// A file of the source tree built into the program as it stands, ending in a NUL byte, so that
// no installed file can go missing or be of another version than the program that reads it.
// LEXI_EMBED_FILE(name, "path") defines the bytes; name##_begin and name##_end (before the NUL)
// are then the file's bytes. The path is given by the build (a compile definition).
#define LEXI_EMBED_FILE(name, path)                                         \
    asm(".section .rodata\n"                                                \
        ".global " #name "_begin\n" #name "_begin:\n"                       \
        ".incbin \"" path "\"\n"                                            \
        ".global " #name "_end\n" #name "_end:\n"                           \
        ".byte 0\n"                                                         \
        ".previous\n");                                                     \
    extern "C" const char name##_begin[];                                   \
    extern "C" const char name##_end[]
