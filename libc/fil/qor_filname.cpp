// qor_filname: the file-name table file_name.dat.
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/reset.h"

#include <cstring>
#include <string>

QorBlock<T_fil_name> fil_name("fil_name");

namespace {

// The path of file_name.dat, remembered from the first load.
std::string g_path;
const bool g_registered = qor::register_reset([] { g_path.clear(); });

int load(const char* dir)
{
    qor_initworkpath();
    if (dir) g_path = std::string(dir) + "file_name.dat";
    else if (g_path.empty()) g_path = qor_getmasterpath("file_name.dat");
    const std::string& path = g_path;

    if (!qor::path::is_file(path)) {
        qor_printf(1, __FILE__, __LINE__, "qor_filname ファイル名ファイル not exist [%s]\n", path.c_str());
        return 1;
    }
    // Loading again replaces the table; the old block is freed.
    if (!fil_name.assign_zero(QOR_FIL_NAME_COUNT)) {
        qor_printf(1, __FILE__, __LINE__, "qor_filname ファイル名ファイル memory alloc\n");
        return 1;
    }
    std::size_t got = 0;
    if (qor::file::read_at(path, 0, fil_name.bytes(), fil_name.size_bytes(), got) != 0) {
        fil_name.assign_zero(QOR_FIL_NAME_COUNT);
        qor_printf(1, __FILE__, __LINE__, "qor_filname ファイル名ファイル open err [%s]\n", path.c_str());
        return 1;
    }
    // Whole records only; a trailing part of a record stays an empty name.
    std::size_t whole = got / sizeof(T_fil_name) * sizeof(T_fil_name);
    std::memset(fil_name.bytes() + whole, 0, fil_name.size_bytes() - whole);
    if (whole == 0) {
        qor_printf(1, __FILE__, __LINE__, "qor_filname ファイル名ファイル read err [%s]\n", path.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int qor_filname(int release, const char* dir)
{
    QOR_DB_IN;
    int ret = 0;
    if (release) fil_name.release();
    else ret = load(dir);
    QOR_DB_OUT;
    return ret;
}

std::string_view qor_fil_name(int n)
{
    if (n < 0 || static_cast<std::size_t>(n) >= fil_name.size()) return {};
    return fil_name[static_cast<std::size_t>(n)].name();
}
