// dad_SizeText and the helpers of the list steps.
#include "dadc/dad_listcommon.h"

#include "dadc/dad_lists.h"
#include "inc/qor_mas.h"
#include "libc/etc/qor_etc.h"
#include "libc/fil/qor_filkikgaibu.h"
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_standard.h"
#include "platform/cp932.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void dad_SizeText(const std::int16_t* size, char* text)
{
    for (int i = 0; i < 4; ++i) qor_ftoa3(size[i] / 10.0, text + 10 * i, 10);
}

namespace dadlist {

int group(int kcode) { return qor_kouzaiQ(kcode, _KZM); }
int regno(int kcode) { return qor_kouzaiQ(kcode, 2); }
int plate_group() { return group(15); }
int validate(int grade, int g) { return qor_filkikgaibu(20, g, grade); }

int default_standard(int usage, int sub, int g)
{
    int ext = 0, naibu = 0;
    kih_kikaku_no(usage, sub, g, &ext, &naibu);
    return naibu;
}

double surface(int idx)
{
    if (idx < 0 || static_cast<std::size_t>(idx) >= kzm_size.size()) return 0;
    return kzm_size[static_cast<std::size_t>(idx)].f[1];
}

bool kozo2() { return std::atoi(qor_getenv("QOR_KOZO").c_str()) == 2; }

std::string field(const char* f, std::size_t width) { return qor::cp932::from_field(f, width); }

std::string name_type(const char* name, std::size_t width, int type)
{
    char t[64];
    std::snprintf(t, sizeof t, "%s:ﾀｲﾌﾟ%d", field(name, width).c_str(), type);
    return t;
}

SizeTexts::SizeTexts(const std::int16_t* size) { dad_SizeText(size, text); }

int section(int kcode, const std::int16_t* size, double* tanjyu, double* dims, double* hyomen)
{
    const int r = kih_sizetanjyu(regno(kcode), size, tanjyu, dims, nullptr);
    if (r < 0) return r;
    *hyomen = kcode == KZM_DIRECT_CODE ? 0.0 : surface(r);
    if (group(kcode) == 4) ssk_BHtanjyu(dims, tanjyu, hyomen);
    return r;
}

}  // namespace dadlist
