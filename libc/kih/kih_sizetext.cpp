// Helpers shared by the section lookup, the size texts and the size check.
#include "libc/kih/kih_sizetext.h"

#include "libc/kih/qor_kih.h"

#include "libc/ntb/qor_ntb.h"
#include "platform/cp932.h"

#include <utility>

namespace kih {

bool text_keyed(int g)
{
    switch (g) {
    case 21: case 22: case 23: case 24: case 26: case 27: case 28: case 38: case 39:
    case 44: case 45: case 46: case 47: case 48: case 49: case 58: case 59: case 71: return true;
    default: return false;
    }
}

int master_kind(int fileno)
{
    if (kih_isbasetable(fileno)) return 1;
    return fileno == 54 || fileno == 55 || fileno == 56 ? 2 : 0;
}

const T_kzm_touroku* registry_at(int index)
{
    const auto regs = QorValid(std::as_const(kzm_touroku), ntb_mas_entry(KZM_TOUROKU_MEMNO));
    if (index < 0 || static_cast<std::size_t>(index) >= regs.size()) return nullptr;
    return &regs[static_cast<std::size_t>(index)];
}

std::string abbreviation(int index)
{
    const T_kzm_touroku* r = registry_at(index);
    return r ? qor::cp932::from_field(r->ryaku, sizeof r->ryaku) : std::string();
}

Backing backing_of(int group, int third, int fourth)
{
    Backing b;
    b.fourth = fourth;
    if (group != 14 || third == 0) return b;
    b.on = true;
    if (fourth == 1) {
        b.reg = 14;
        b.nonscallop = true;
    } else if (fourth == 0) {
        b.reg = 14;
    } else if (fourth < 0) {
        b.reg = 6;
        b.fourth = -fourth;
    } else {
        b.reg = 5;
    }
    b.group = qor_kouzaiQ(b.reg, _KZM);
    return b;
}

std::string backing_suffix(const Backing& b, int uratype)
{
    if (b.group == 5) return uratype == 1 ? "[ｺﾗﾑ裏当コ]" : uratype == 2 ? "[ｺﾗﾑ裏当Ｌ]" : "[ｺﾗﾑ裏当□]";
    if (b.group == 14) return b.nonscallop ? "[裏当]ﾉﾝｽｶ" : "[裏当]";
    return "[ﾊﾟｲﾌﾟ裏当]";
}

std::string value_text(int attr, int value, const char* ctext)
{
    char t[16];
    qor_kzsize_edit(t, attr % 10, value, ctext);
    qor_strtrim(t);
    return t;
}

std::string replace_char(std::string_view text, char from, char to)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = qor::cp932::char_len(text, i);
        if (n == 1 && text[i] == from) {
            if (to != '\0') out += to;
        } else {
            out.append(text.substr(i, n));
        }
        i += n;
    }
    return out;
}

bool text_entry(int kzcode, int g, int width, int thick, int* index, int* gindex, int attr[6])
{
    int code = kzcode;
    *index = -1;
    if (kih_sizetouroku(code, index, nullptr, nullptr) != 0) return false;
    if (g == 14) {
        int newcode = code;
        if (qor_FBtoFBK(0, code, width, thick, &newcode) == 1) {
            code = newcode;
            if (kih_sizetouroku(code, index, nullptr, nullptr) != 0) return false;
        }
    }
    *gindex = -1;
    kih_sizetouroku(g, gindex, nullptr, nullptr);
    kih_text_attributes(*gindex, attr);
    if (kzcode == 57) attr[3] = 0;
    return true;
}

}  // namespace kih
