// qor_error_kindno: the member-kind labels of the member list and their
// reverse lookup (the main program's list reader turns labels back into kinds).
#include "libc/etc/qor_etc.h"

#include <cstring>

namespace {

// Kinds 0 to 12. Kind 10 is written as "母ネコ" for a purlin cleat, which is
// why kind 12 exists: a label read back names the cleat's side.
const char* const kLabels[] = {
    "柱", "梁", "床", "ﾌﾞ床", "ﾌﾞ壁", "母屋", "胴縁", "補足", "金物", "腰壁", "胴ネコ", "方杖", "母ネコ",
};
constexpr int kKinds = static_cast<int>(sizeof kLabels / sizeof kLabels[0]);

}  // namespace

const char* qor_error_kindlabel(int kind)
{
    return kind >= 0 && kind < kKinds ? kLabels[kind] : nullptr;
}

// Returns the kind 0 to 12 whose label equals `label` exactly, else -1.
int qor_error_kindno(const char* label)
{
    if (!label) return -1;
    for (int k = 0; k < kKinds; ++k)
        if (std::strcmp(label, kLabels[k]) == 0) return k;
    return -1;
}
