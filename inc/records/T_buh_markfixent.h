// T_buh_markfixent: one mark entry of the member-mark fixing lists, kept in
// memory only (never written to a file). One or more per member component.
#pragma once

#include <cstddef>

struct T_buh_markfixent {
    int comp;       // index of the component in its component array
    int kind;       // the component's kind
    int value;      // the component's 16-bit value at byte 10
    int markno;     // index of the component's mark record
    char mark[32];  // the mark text, at most 31 bytes and a terminating zero
};

static_assert(sizeof(T_buh_markfixent) == 48);
static_assert(offsetof(T_buh_markfixent, mark) == 16);
