// qor_Kanamono_Name: the printed name of a fitting from its fitting name,
// series name and part number.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

#include "inc/qor_sek.h"
#include "libc/db/qor_db.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Texts {
    std::string n, s, h;
};

template <class R>
Texts texts_of(const R& r)
{
    return {std::string(r.kname, strnlen(r.kname, sizeof r.kname)),
            std::string(r.sname, strnlen(r.sname, sizeof r.sname)),
            std::string(r.hinban, strnlen(r.hinban, sizeof r.hinban))};
}

const T_fil_kanriL* sek_entry(int memno)
{
    if (memno < 0 || static_cast<std::size_t>(memno) >= sek_kanri.size()) return nullptr;
    return sek_kanri.data() + memno;
}

}  // namespace

int qor_Kanamono_Name(int ltype, int kanafp, int outtype, char* sName)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, " >>> ltype(%d), kanafp(%d), outtype(%d)\n", ltype, kanafp, outtype);
    int ret = 1;
    if (sName) sName[0] = '\0';
    int otype = ltype;
    int ofp = kanafp;
    if (otype == 0) {
        const T_buh_genlist* g = QorValidAt(buh_genlist, ntb_buh_entry(BUH_GENLIST_MEMNO), ofp);
        otype = -1;
        if (g && g->gentype == 7) {
            otype = 1;
            ofp = g->genp;
        }
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, " --- otype(%d), ofp(%d)\n", otype, ofp);
    const Texts* t = nullptr;
    Texts got;
    if (otype == 1) {
        if (const auto* r = QorValidAt(buh_kanamark, ntb_buh_entry(BUH_KANAMARK_MEMNO), ofp)) t = &(got = texts_of(*r));
    } else if (otype == 2) {
        if (const auto* r = QorValidAt(kj_Kanah, ntb_inp_entry(KJ_KANAH_MEMNO), ofp)) t = &(got = texts_of(*r));
    } else if (otype == 3) {
        if (const auto* r = QorValidAt(sek_kanamono, sek_entry(SEK_KANAMONO_MEMNO), ofp)) {
            t = &(got = texts_of(*r));
        }
    }
    if (t && sName) {
        const char* N = t->n.c_str();
        const char* S = t->s.c_str();
        const char* H = t->h.c_str();
        switch (outtype) {
        case 0: std::snprintf(sName, QOR_KANANAME_LEN, "%s", N); break;
        case 1: std::snprintf(sName, QOR_KANANAME_LEN, "%s", S); break;
        case 2: std::snprintf(sName, QOR_KANANAME_LEN, "%s", H); break;
        case 3: std::snprintf(sName, QOR_KANANAME_LEN, "%s-%s", N, H); break;
        case 4: std::snprintf(sName, QOR_KANANAME_LEN, "%s(%s)", N, H); break;
        default: std::snprintf(sName, QOR_KANANAME_LEN, "%s(%s)", H, N); break;
        }
        ret = 0;
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, " <<< sName(%s)\n", sName ? sName : "");
        qor_printf(1, __FILE__, __LINE__, " <<< ret(%d)\n", ret);
    }
    QOR_DB_OUT;
    return ret;
}
