// dad_KanriMaxFix: input management maxima raised to the valid counts.
#include "dadc/dad_adjust.h"

#include "inc/qor_kanri.h"

void dad_KanriMaxFix()
{
    const std::size_t n = inp_kanri.size() < 200 ? inp_kanri.size() : 200;
    for (std::size_t i = 0; i < n; ++i) {
        T_fil_kanriL& e = inp_kanri[i];
        if (e.max < e.yuk) e.max = e.yuk;
    }
}
