// qor_KanaBuiChg: the part-kind number of a fitting from the fitting list.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

int qor_KanaBuiChg(int nRtn, const char* kname, const char* sname, const char* hinban)
{
    const int listp = qor_GetKanaListp(kname, sname, hinban);
    return listp >= 0 ? kj_kanalist[static_cast<std::size_t>(listp)].buino : nRtn;
}
