// qor_CT_readymadeCT: the three ready-made T products cut from an H section,
// recognised by their sizes, bolts, pitch and gauges.
#include "libc/kih/qor_kih.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/cp932.h"

#include <cstdlib>

namespace {

struct ReadyMadeCT {
    std::int16_t size[4];  // tenths
    int pitch, e, w;
    const char* name_option;  // QOR_KZOPTION = 1
    const char* name;
};

constexpr ReadyMadeCT kProducts[] = {
    {{1240, 1240, 50, 80}, 600, 390, 1250, "T12585", "T125H85"},
    {{1240, 1240, 50, 80}, 600, 440, 1250, "T12580", "T125H80"},
    {{990, 990, 45, 70}, 500, 390, 1000, "T10060", "T100H60"},
};
constexpr int kBolts = 2;
constexpr int kBoltDiameter = 16;

}  // namespace

int qor_CT_readymadeCT(int mode, const std::int16_t* ssize, int bolhon, int bolkei, int pitch, int e, int w,
                       const int* info, char* name, std::size_t namesize)
{
    QOR_DB_IN;
    if (name && namesize > 0) name[0] = '\0';
    const bool consult = mode == 0 ? info[0] == 1 && info[1] == 0 : info[0] == 2;
    if (consult && bolhon == kBolts && bolkei == kBoltDiameter) {
        for (const ReadyMadeCT& p : kProducts) {
            if (ssize[0] != p.size[0] || ssize[1] != p.size[1] || ssize[2] != p.size[2] || ssize[3] != p.size[3] ||
                pitch != p.pitch || e != p.e || w != p.w)
                continue;
            const bool option = std::atoi(qor_getenv("QOR_KZOPTION").c_str()) == 1;
            if (name && namesize > 0) qor::cp932::copy_to_field(name, namesize, option ? p.name_option : p.name);
            QOR_DB_OUT;
            return 0;
        }
    }
    QOR_DB_OUT;
    return 1;
}
