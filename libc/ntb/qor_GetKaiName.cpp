// qor_GetKaiName: a level written relative to the ground line ("GL+1200").
#include "libc/ntb/qor_ntb_names.h"

#include "libc/kih/qor_kih.h"

#include <cstdio>
#include <cstring>

// The sign follows the rounded text, so a level just below zero that rounds
// to -0.1 reads "GL-0.1" and one that rounds to zero reads "GL+0".
void qor_GetKaiName(int /*kind*/, double level, char* text)
{
    if (!text) return;
    char num[QOR_KAINAME_LEN - 3];
    qor_ftoa1(level, num, sizeof num);
    if (std::strcmp(num, "-0") == 0) std::strcpy(num, "0");
    std::snprintf(text, QOR_KAINAME_LEN, "GL%s%s", num[0] == '-' ? "" : "+", num);
}
