// qor_kiso_GetPRetu: the number of pile rows for a pile count and a pattern choice.
#include "libc/ntb/qor_ntb_kiso.h"

int qor_kiso_GetPRetu(int pcnt, int choice)
{
    if (choice != 0 && choice != 1) return 0;
    switch (pcnt) {
    case 1:
    case 2: return choice == 0 ? 1 : 0;
    case 3:
    case 4: return choice == 0 ? 1 : 2;
    case 5:
    case 7:
    case 9: return choice == 0 ? 3 : 0;
    case 6: return choice == 0 ? 2 : 0;
    case 8: return choice == 0 ? 2 : 3;
    default: return 0;
    }
}
