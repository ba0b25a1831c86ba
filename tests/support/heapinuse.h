// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count, declared here because g++ installs no
// header for its allocator interface (clang's allocator_interface.h).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

// The bytes the program holds on the heap now: what it asked for and has not
// given back. Unlike the resident memory, this leaves out what the allocator
// keeps for later (free blocks, AddressSanitizer's quarantine and shadow), so a
// bound on its growth is a bound on what the program itself keeps.
inline std::size_t heapBytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer replaces malloc, and glibc's statistics with it.
    return __sanitizer_get_current_allocated_bytes();
#else
    // Blocks in every arena, and those large enough to have a mapping of their own.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}
