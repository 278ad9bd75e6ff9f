// qor_kainoGetInp: the input storey of a storey name.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_coat.h"

#include <cstring>

int qor_kainoGetInp(const char* kainame)
{
    if (!kainame || kainame[0] == '\0') return -1;
    const auto storeys = QorValid(kj_inpkai, ntb_inp_entry(KJ_INPKAI_MEMNO));
    const std::size_t len = std::strlen(kainame);
    for (std::size_t i = 0; i < storeys.size(); ++i) {
        const char* name = storeys[i].name;
        const std::size_t n = strnlen(name, sizeof storeys[i].name);
        if (n != 0 && n == len && std::memcmp(name, kainame, n) == 0) return static_cast<int>(i);
    }
    return -2;
}
