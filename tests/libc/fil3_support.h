// A job with master, estimate and face files for the tests of those layers,
// on top of filtest::Job:
//   master/file_name.dat   also names master files 10 to 226 ("m<n>.mas"),
//                          estimate files 401 to 456 ("sk<n>.dat") and face
//                          files 199, 540 to 542, 570 to 572 ("mn<n>.dat")
//   master/mas_kanri.dat   the masters' counts (no reference file)
//   job/, root/master/     sek_kanri.dat and men_kanri.dat as the job's and
//                          the installation's
//   system/Gfont/          the stroke-font folder
#pragma once

#include "inc/records/T_kzm_size.h"
#include "inc/records/T_kzm_touroku.h"
#include "libc/fil/qor_fil.h"
#include "tests/libc/fil_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fil3test {

inline std::string mas_name(int n) { return "m" + std::to_string(n) + ".mas"; }
inline std::string sek_name(int n) { return "sk" + std::to_string(n) + ".dat"; }
inline std::string men_name(int n) { return "mn" + std::to_string(n) + ".dat"; }

inline bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

inline std::string bytes(const QorArrayBase& a)
{
    return std::string(reinterpret_cast<const char*>(a.bytes()), a.size_bytes());
}

class MasJob : public filtest::Job {
public:
    MasJob() : mas_(100), sek_(100), sek_ref_(100), men_(100), men_ref_(100)
    {
        std::filesystem::create_directories(system() + "Gfont/");
        for (int n = 10; n <= 226; ++n) names_[n] = mas_name(n);
        for (int n = 401; n <= 456; ++n) names_[n] = sek_name(n);
        for (int n : {199, 540, 541, 542, 570, 571, 572}) names_[n] = men_name(n);
        save_names();
    }

    // Names a file in the file-name table.
    void name(int n, const std::string& s)
    {
        names_[n] = s;
        save_names();
    }
    std::string master_file(int n) const { return master() + names_[n]; }
    std::string job_path(int n) const { return job() + names_[n]; }

    // Master slot: max and yuk as the management file holds them.
    void mas(int slot, int max, int yuk)
    {
        mas_[static_cast<std::size_t>(slot)].max = static_cast<std::int16_t>(max);
        mas_[static_cast<std::size_t>(slot)].yuk = static_cast<std::int16_t>(yuk);
    }
    // Loads the file-name table and mas_kanri.
    void load_mas()
    {
        qortest::write_bytes(master() + filtest::kKanriName[1], filtest::bytes_of(mas_));
        ASSERT_EQ(qor_filname(0, nullptr), 0);
        ASSERT_EQ(qor_filkanri(0, 0, 0), 0);
    }

    // Estimate and face entries: yuk in the job's file, max in the reference.
    void sek(int fno, int max, int yuk) { set(sek_, sek_ref_, fno - 400, max, yuk); }
    void men(int memno, int max, int yuk) { set(men_, men_ref_, memno, max, yuk); }
    void load_sek()
    {
        save(4, sek_, sek_ref_);
        ASSERT_EQ(qor_filname(0, nullptr), 0);
        ASSERT_EQ(qor_filkanri(0, 3, 0), 0);
    }
    void load_men()
    {
        save(6, men_, men_ref_);
        ASSERT_EQ(qor_filname(0, nullptr), 0);
        ASSERT_EQ(qor_filkanri(0, 7, 0), 0);
    }

private:
    static void set(std::vector<T_fil_kanriL>& j, std::vector<T_fil_kanriL>& r, int i, int max, int yuk)
    {
        j[static_cast<std::size_t>(i)].yuk = r[static_cast<std::size_t>(i)].yuk = yuk;
        r[static_cast<std::size_t>(i)].max = max;
    }
    void save(int file, const std::vector<T_fil_kanriL>& j, const std::vector<T_fil_kanriL>& r) const
    {
        qortest::write_bytes(job() + filtest::kKanriName[file], filtest::bytes_of(j));
        qortest::write_bytes(root_master() + filtest::kKanriName[file], filtest::bytes_of(r));
    }
    void save_names() const
    {
        std::string t = filtest::file_name_table();
        for (int n = 0; n < 640; ++n) {
            if (names_[n].empty()) continue;
            std::memset(&t[static_cast<std::size_t>(n) * 20], 0, 20);
            std::memcpy(&t[static_cast<std::size_t>(n) * 20], names_[n].data(), std::min<std::size_t>(names_[n].size(), 20));
        }
        qortest::write_bytes(master() + "file_name.dat", t);
    }

    std::string names_[640];
    std::vector<CQorKanri> mas_;
    std::vector<T_fil_kanriL> sek_, sek_ref_, men_, men_ref_;
};

// A steel size of group g with values s1.., the rest of the record tagged
// with `tag` (so that sizes equal in their keys stay distinguishable).
inline T_kzm_size size(int g, std::initializer_list<int> s, double tag = 0)
{
    T_kzm_size r{};
    int i = 0;
    for (int v : s) r.s[i++] = static_cast<std::int16_t>(v);
    r.group = static_cast<std::int16_t>(g);
    r.f[0] = tag;
    return r;
}

// A registration naming size or base file `file` counted in slot `slot`;
// `keys` holds the size fields (1 to 6) marked 'K'.
inline T_kzm_touroku reg(int file, int slot, int naibu = 0, std::initializer_list<int> keys = {},
                         int group_key = -1, int group_flag = 0, int sort_kind = 0)
{
    T_kzm_touroku r{};
    r.naibu = static_cast<std::int16_t>(naibu);
    r.sizeFileNo = static_cast<std::int16_t>(file);
    r.sizeCountNo = static_cast<std::int16_t>(slot);
    r.extra1 = r.extra2 = 777;  // stored values, replaced on loading
    for (int j : keys) std::memcpy(r.columnAttr[j - 1], "NK", 3);
    for (int j = 1; j <= 6; ++j)
        if (r.columnAttr[j - 1][0] == 0) std::memcpy(r.columnAttr[j - 1], "N", 2);
    r.groupIndex = static_cast<std::int16_t>(group_key);
    r.groupFlag = static_cast<std::int16_t>(group_flag);
    r.kindType2 = static_cast<std::int16_t>(sort_kind);
    return r;
}

}  // namespace fil3test
