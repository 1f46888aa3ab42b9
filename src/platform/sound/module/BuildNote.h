#pragma once
// The sound module's build note: an ELF note (name "arnelia", type
// ARNELIA_SOUND_BUILD_NOTE_TYPE) whose text is the build that made the
// module. The game reads it from the module's bytes before it loads them, so
// a module of another build is turned away before any of its code runs. A
// note, rather than an exported function, is found without loading; one in
// an allocated section of its own survives stripping.
//
// ARNELIA_SOUND_BUILD_NOTE("text") writes the note, at namespace scope, once
// in a module. Macros, since the note is written in assembly.

#define ARNELIA_SOUND_BUILD_NOTE_TYPE 1

#define ARNELIA_SOUND_BUILD_NOTE_STRING2(x) #x
#define ARNELIA_SOUND_BUILD_NOTE_STRING(x) ARNELIA_SOUND_BUILD_NOTE_STRING2(x)

#define ARNELIA_SOUND_BUILD_NOTE(text)                                                                           \
    asm(".pushsection .note.arnelia.build,\"a\",@note\n"                                                          \
        ".balign 4\n"                                                                                             \
        ".long 2f - 1f\n" /* the name's size, its NUL included */                                                 \
        ".long 4f - 3f\n" /* the text's size, its NUL included */                                                 \
        ".long " ARNELIA_SOUND_BUILD_NOTE_STRING(ARNELIA_SOUND_BUILD_NOTE_TYPE) "\n"                              \
        "1: .asciz \"arnelia\"\n"                                                                                 \
        "2: .balign 4\n"                                                                                          \
        "3: .asciz \"" text "\"\n"                                                                                \
        "4: .balign 4\n"                                                                                          \
        ".popsection\n")
