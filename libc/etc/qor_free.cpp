// qor_free: releases a block.
#include "libc/etc/qor_etc.h"

#include <cstdlib>

// Frees a block from malloc when the pointer is not null; the pointer is not cleared.
void qor_free(void* block)
{
    if (block) std::free(block);
}
