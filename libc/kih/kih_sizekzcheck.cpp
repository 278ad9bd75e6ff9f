// kih_sizekzcheck: six size values typed as texts checked against the size
// masters: the first record of the material's size range whose key columns
// give the same texts (numbers within 0.001) is the match, and its own value
// texts are handed back. Built-up sections are checked by their plate
// thicknesses instead.
#include "libc/kih/qor_kih.h"

#include "libc/db/qor_db.h"
#include "libc/kih/kih_sizetext.h"
#include "libc/ntb/qor_ntb.h"
#include "platform/cp932.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kColumns = 6;
constexpr std::size_t kSlot = 50;
constexpr int kPlateRegistry = 15;

// A positive whole number as atoi reads it.
bool positive(const std::string& s) { return std::atoi(s.c_str()) > 0; }

// The plate check of one thickness: the plate registry with that text alone.
int plate_check(const std::string& thickness)
{
    const char* in[kColumns] = {thickness.c_str(), "", "", "", "", ""};
    return kih_sizekzcheck(0, qor_kouzaiQ(kPlateRegistry, _KCODE), in, nullptr);
}

void copy_out(char (*out)[kSlot], const std::string (&texts)[kColumns])
{
    if (!out) return;
    for (int i = 0; i < kColumns; ++i) qor::cp932::copy_to_field(out[i], kSlot, texts[i]);
}

// The value texts of a size record by the column attributes; a text column
// reads the 10 bytes at its place in the record.
template <class R>
void record_texts(const R& r, const std::size_t (&offset)[kColumns], const std::int16_t (&value)[kColumns],
                  const int (&attr)[kColumns], std::string (&texts)[kColumns])
{
    const char* bytes = reinterpret_cast<const char*>(&r);
    for (int i = 0; i < kColumns; ++i) texts[i] = kih::value_text(attr[i], value[i], bytes + offset[i]);
}

}  // namespace

int kih_sizekzcheck(int copyflag, int kzcode, const char* const* inps, char (*out)[50])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    auto done = [](int ret) {
        QOR_DB_OUT;
        return ret;
    };
    std::string in[kColumns];
    for (int i = 0; i < kColumns; ++i) in[i] = inps[i] ? qor::cp932::cut(inps[i], kSlot - 1) : std::string();

    const int g = qor_kouzaiQ(kzcode, _KZM);
    int index = -1, first = -1, last = -1, gindex = -1;
    if (kih_sizetouroku(kzcode, &index, &first, &last) != 0 || kih_sizetouroku(g, &gindex, nullptr, nullptr) != 0)
        return done(-2);
    int attr[kColumns];
    kih_text_attributes(gindex, attr);
    if (g != 38 && g != 39 && g != 49) {
        for (int i = 0; i < kColumns; ++i) {
            if (attr[i] >= 11 && in[i].empty()) {
                if (trace) qor_printf(1, __FILE__, __LINE__, "Key Check\n");
                return done(-1);
            }
        }
    }

    // Built-up H and T: four positive sizes, both thicknesses plate thicknesses.
    if (g == 4 || g == 41) {
        for (int i = 0; i < 4; ++i)
            if (!positive(in[i])) return done(-1);
        int ret = plate_check(in[2]);
        if (ret >= 0) ret = plate_check(in[3]);
        if (copyflag) copy_out(out, in);
        return done(ret < 0 ? ret : 0);
    }
    // Built-up box: three positive sizes, the thickness a plate thickness.
    if (g == 30) {
        for (int i = 0; i < 3; ++i)
            if (!positive(in[i])) return done(-1);
        const int ret = plate_check(in[2]);
        if (copyflag) copy_out(out, in);
        return done(ret < 0 ? ret : 0);
    }

    const T_kzm_touroku* grp = kih::registry_at(gindex);
    const bool base = grp && kih::master_kind(grp->sizeFileNo) != 0;
    for (int idx = first; idx >= 0 && idx <= last; ++idx) {
        std::string texts[kColumns];
        if (base) {
            const T_kzm_base* r = kzm_base.at(idx);
            if (!r) break;
            static constexpr std::size_t off[kColumns] = {0, 2, 4, 14, 16, 18};
            const std::int16_t v[kColumns] = {r->s1, r->s2, r->s3_value(), r->s4, r->s5, r->s6};
            record_texts(*r, off, v, attr, texts);
        } else {
            const T_kzm_size* r = kzm_size.at(idx);
            if (!r) break;
            static constexpr std::size_t off[kColumns] = {0, 2, 4, 6, 8, 10};
            std::int16_t v[kColumns];
            for (int i = 0; i < kColumns; ++i) v[i] = r->s[i];
            record_texts(*r, off, v, attr, texts);
        }
        if (trace)
            qor_printf(1, __FILE__, __LINE__, "ncode(%d)CHECK [%s/%s/%s/%s/%s/%s]:[%s/%s/%s/%s/%s/%s]\n", idx,
                       in[0].c_str(), in[1].c_str(), in[2].c_str(), in[3].c_str(), in[4].c_str(), in[5].c_str(),
                       texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str(), texts[4].c_str(),
                       texts[5].c_str());
        bool match = true;
        for (int i = 0; i < kColumns && match; ++i) {
            if (attr[i] == 11) match = texts[i] == in[i];
            else if (attr[i] == 12 || attr[i] == 13)
                match = std::fabs(std::atof(texts[i].c_str()) - std::atof(in[i].c_str())) < 0.001;
        }
        if (!match) continue;
        if (copyflag) copy_out(out, texts);
        return done(idx);
    }
    return done(-3);
}
