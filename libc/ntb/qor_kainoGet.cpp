// qor_kainoGet: the storey of a name.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_storey.h"

int qor_kainoGet(const char* kainame)
{
    if (!kainame) return -1;
    const std::string_view want(kainame);
    const auto s = ntbstorey::all();
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].kaiskip() == 0 && ntbstorey::name(s[i]) == want) return static_cast<int>(i);
    return -1;
}
