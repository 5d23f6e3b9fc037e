// The index image compiled at build time, linked in as raw bytes with the
// assembler's .incbin so that megabytes never pass through the C++ compiler.
#include "BuiltInIndex.h"

#ifndef LEXIVANE_INDEX_IMAGE_PATH
#error "LEXIVANE_INDEX_IMAGE_PATH must name the compiled index image"
#endif

#if defined(__APPLE__)
#define LEXIVANE_RODATA ".const_data"
#define LEXIVANE_SYM(name) "_" #name
#elif defined(_WIN32)
// PE/COFF has no .rodata: a section of that name comes out writable. The
// read-only data section there is .rdata ("d" data, "r" read-only).
#define LEXIVANE_RODATA ".section .rdata,\"dr\""
#define LEXIVANE_SYM(name) #name
#else
#define LEXIVANE_RODATA ".section .rodata"
#define LEXIVANE_SYM(name) #name
#endif

__asm__(LEXIVANE_RODATA "\n"
        ".balign 16\n"
        ".globl " LEXIVANE_SYM(lexivane_index_image_begin) "\n"
        LEXIVANE_SYM(lexivane_index_image_begin) ":\n"
        ".incbin \"" LEXIVANE_INDEX_IMAGE_PATH "\"\n"
        ".globl " LEXIVANE_SYM(lexivane_index_image_end) "\n"
        LEXIVANE_SYM(lexivane_index_image_end) ":\n"
        ".byte 0\n"
        ".text\n");

extern "C" const uint8_t lexivane_index_image_begin[];
extern "C" const uint8_t lexivane_index_image_end[];

namespace lexivane {

std::span<const uint8_t> BuiltInIndexImage() {
    return {lexivane_index_image_begin, lexivane_index_image_end};
}

}  // namespace lexivane
