/* Embeds the asset pack built from ui/ and assets/ (path given by the build). */
#if defined(__APPLE__)
#define SYM(name) _##name
    .section __DATA,__const
#else
#define SYM(name) name
    .section .rodata
#endif
    .global SYM(quillory_pack_begin)
    .global SYM(quillory_pack_end)
    .balign 16
SYM(quillory_pack_begin):
    .incbin QUILLORY_PACK_PATH
SYM(quillory_pack_end):
    .byte 0
#if !defined(__APPLE__)
    .section .note.GNU-stack,"",@progbits
#endif
