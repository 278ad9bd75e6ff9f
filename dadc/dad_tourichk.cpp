// dad_tourichk: grid-line and master names without lower-case letters.
#include "dadc/dad_lists.h"

#include "dadc/dad_adjust.h"
#include "inc/qor_inp.h"
#include "inc/qor_mas.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"
#include "platform/cp932.h"

#include <string>
#include <utility>

namespace {

constexpr const char* kName = "dad_tourichk";

template <class R>
int check_master(const QorRecords<R>& array, int memno, const char* word)
{
    int result = 0;
    for (const R& r : QorValid(array, ntb_mas_entry(memno))) {
        const std::string name = qor::cp932::from_field(r.ryaku, sizeof r.ryaku);
        if (name == "end") continue;
        if (qor::cp932::has_ascii_lower(name)) {
            dad_Error_Printf(33, -1, -1, kName, __LINE__, word, name.c_str());
            result = 2;
        }
    }
    return result;
}

}  // namespace

int dad_tourichk()
{
    QOR_DB_IN;
    const T_kj_comspec* spec = ntb_comspec();
    if (!spec || spec->namechk != 1) {
        QOR_DB_OUT;
        return 0;
    }
    bool touri_failed = false;
    for (const T_kj_inptouri& t : QorValid(std::as_const(kj_inptouri), ntb_inp_entry(KJ_INPTOURI_MEMNO))) {
        const std::string name = qor::cp932::from_field(t.name, sizeof t.name);
        if (name.empty() || !qor::cp932::has_ascii_lower(name)) continue;
        dad_Error_Printf(54, -1, -1, kName, __LINE__, name.c_str());
        if (dad_hari_check_flags[0] == 1) dad_hari_check_flags[1] = 1;
        touri_failed = true;
    }
    if (touri_failed) {
        QOR_DB_OUT;
        return 1;
    }
    int result = check_master(mas_bui, MAS_BUI_MEMNO, "部位");
    if (check_master(mas_buzai, MAS_BUZAI_MEMNO, "部材")) result = 2;
    const auto parts = QorValid(std::as_const(mas_buhin), ntb_mas_entry(MAS_BUHIN_MEMNO));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string name = qor_BuhName(static_cast<int>(i), 1, 0);
        if (name == "end") continue;
        if (name == "BSf") dad_Error_Printf(28, -1, -1, kName, __LINE__);
        if (name == "BSk") dad_Error_Printf(29, -1, -1, kName, __LINE__);
        if (qor::cp932::has_ascii_lower(name)) {
            dad_Error_Printf(33, -1, -1, kName, __LINE__, "部品", name.c_str());
            result = 2;
        }
    }
    QOR_DB_OUT;
    return result;
}
