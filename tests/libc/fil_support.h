// A small installation and job for the file-layer tests, built in a TempDir:
//   master/file_name.dat           names of the management and input files
//   root/master/<management file>  the installation's reference entries
//   job/<management file>          the job's entries
//   system/3D/                     the system folder's 3D subfolder
// with QOR_MASTER, QOR_MASTER_ROOT, QOR_WKINP and QOR_SYSTEM pointing there.
#pragma once

#include "inc/records/CQorKanri.h"
#include "inc/records/T_fil_kanriL.h"
#include "tests/support/test_support.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace filtest {

// Names of the management files (numbers 1 to 6) in the file-name table.
inline const char* const kKanriName[7] = {"", "mas_kanri.dat", "inp_kanri.dat", "sak_kanri.dat",
                                          "sek_kanri.dat", "buh_kanri.dat", "men_kanri.dat"};

// The name of input file n in the test's table ("kj124.dat").
inline std::string inp_name(int n) { return "kj" + std::to_string(n) + ".dat"; }

template <class E>
std::string bytes_of(const std::vector<E>& v)
{
    return std::string(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(E));
}

// A file-name table of `count` records: the management files and inp_name(n)
// for the input numbers 100 to 228.
inline std::string file_name_table(int count = 640)
{
    std::string t(static_cast<std::size_t>(count) * 20, '\0');
    auto put = [&](int n, const std::string& s) {
        if (n < count) std::memcpy(&t[static_cast<std::size_t>(n) * 20], s.data(), std::min<std::size_t>(s.size(), 20));
    };
    for (int n = 1; n <= 6; ++n) put(n, kKanriName[n]);
    for (int n = 100; n <= 228; ++n) put(n, inp_name(n));
    return t;
}

class Job {
public:
    Job()
        : master_(dir_.path() + "master/"),
          root_(dir_.path() + "root/"),
          job_(dir_.path() + "job/"),
          system_(dir_.path() + "system/"),
          env_master_("QOR_MASTER", master_),
          env_root_("QOR_MASTER_ROOT", root_),
          env_wkinp_("QOR_WKINP", job_),
          env_system_("QOR_SYSTEM", system_),
          env_home_("QOR_HOME", dir_.path() + "home/"),
          env_auto_("QOR_AUTO_MODE", "1"),
          env_check_("QOR_CHECK_YUKO", std::nullopt),
          env_kz_("QOR_KZOPTION", std::nullopt),
          env_gcolm_("QOR_GCOLM", std::nullopt),
          inp_(200),
          inp_ref_(200)
    {
        for (const std::string& d : {master_, root_ + "master/", job_, system_ + "3D/", dir_.path() + "home/"})
            std::filesystem::create_directories(d);
        qortest::write_bytes(master_ + "file_name.dat", file_name_table());
    }

    const std::string& job() const { return job_; }
    std::string job_file(int n) const { return job_ + inp_name(n); }
    std::string root_master() const { return root_ + "master/"; }
    const std::string& master() const { return master_; }
    const std::string& system() const { return system_; }
    std::string home() const { return dir_.path() + "home/"; }

    // Makes the printer show trace detail (levels ending in 2): tenvik.trc in the home folder.
    void trace_detail() const { qortest::write_bytes(home() + "tenvik.trc", ""); }

    // Input entry of file fno: yuk in the job's file, max and limit in the
    // reference (and yuk there too: the weld files take it from there).
    void entry(int fno, int max, int yuk, int limit)
    {
        inp_[static_cast<std::size_t>(fno - 100)].yuk = yuk;
        inp_ref_[static_cast<std::size_t>(fno - 100)].yuk = yuk;
        inp_ref_[static_cast<std::size_t>(fno - 100)].max = max;
        inp_ref_[static_cast<std::size_t>(fno - 100)].limit = limit;
    }
    std::vector<T_fil_kanriL>& inp() { return inp_; }
    std::vector<T_fil_kanriL>& inp_ref() { return inp_ref_; }

    // Writes the input management files of the job and of the reference.
    void save_kanri() const
    {
        qortest::write_bytes(job_ + kKanriName[2], bytes_of(inp_));
        qortest::write_bytes(root_master() + kKanriName[2], bytes_of(inp_ref_));
    }

    void write_file(int fno, const std::string& bytes) const { qortest::write_bytes(job_file(fno), bytes); }
    std::string read_file(int fno) const { return qortest::read_bytes(job_file(fno)); }
    bool has(const std::string& name) const { return qortest::file_exists(job_ + name); }

private:
    qortest::TempDir dir_;
    std::string master_, root_, job_, system_;
    qortest::EnvGuard env_master_, env_root_, env_wkinp_, env_system_, env_home_, env_auto_, env_check_, env_kz_,
        env_gcolm_;
    std::vector<T_fil_kanriL> inp_;
    std::vector<T_fil_kanriL> inp_ref_;
};

// `count` records of `size` bytes, record i filled with the byte `first + i`.
inline std::string records(int count, std::size_t size, int first = 1)
{
    std::string s;
    for (int i = 0; i < count; ++i) s.append(size, static_cast<char>(first + i));
    return s;
}

}  // namespace filtest
