// A job with part files for the part-set tests, on top of filtest::Job:
//   master/file_name.dat          also names part files 501 to 560 ("bh<n>.dat")
//   root/master/buh_kanri.dat     the installation's max and limit
//   job/buh_kanri.dat             the job's valid counts
#pragma once

#include "libc/fil/qor_fil.h"
#include "tests/libc/fil_support.h"
#include "tests/support/test_support.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fil2test {

inline std::string part_name(int n) { return "bh" + std::to_string(n) + ".dat"; }

inline bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

inline std::string bytes(const QorArrayBase& a)
{
    return std::string(reinterpret_cast<const char*>(a.bytes()), a.size_bytes());
}

class PartJob : public filtest::Job {
public:
    PartJob() : buh_(100), buh_ref_(100)
    {
        for (int n = 501; n <= 560; ++n) names_[n] = part_name(n);
        save_names();
    }

    // Names a file in the file-name table ("" leaves the entry empty).
    void name(int n, const std::string& s)
    {
        names_[n] = s;
        save_names();
    }
    std::string part_file(int n) const { return job() + part_name(n); }

    // Entry of part file fno: yuk in the job's file, max and limit in the reference.
    void entry(int fno, int max, int yuk, int limit = 0)
    {
        T_fil_kanriL& j = buh_[static_cast<std::size_t>(fno - 500)];
        T_fil_kanriL& r = buh_ref_[static_cast<std::size_t>(fno - 500)];
        j.yuk = r.yuk = yuk;
        r.max = max;
        r.limit = limit;
    }
    // Writes the management files and loads the file-name table and buh_kanri.
    void load()
    {
        qortest::write_bytes(job() + filtest::kKanriName[5], filtest::bytes_of(buh_));
        qortest::write_bytes(root_master() + filtest::kKanriName[5], filtest::bytes_of(buh_ref_));
        ASSERT_EQ(qor_filname(0, nullptr), 0);
        ASSERT_EQ(qor_filkanri(0, 4, 0), 0);
    }

private:
    void save_names() const
    {
        std::string t = filtest::file_name_table();
        for (int n = 0; n < 640; ++n) {
            if (names_[n].empty() && !(n >= 480 && n <= 560)) continue;
            std::memset(&t[static_cast<std::size_t>(n) * 20], 0, 20);
            std::memcpy(&t[static_cast<std::size_t>(n) * 20], names_[n].data(), std::min<std::size_t>(names_[n].size(), 20));
        }
        qortest::write_bytes(master() + "file_name.dat", t);
    }

    std::string names_[640];
    std::vector<T_fil_kanriL> buh_;
    std::vector<T_fil_kanriL> buh_ref_;
};

}  // namespace fil2test
