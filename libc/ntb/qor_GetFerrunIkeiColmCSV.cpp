// qor_GetFerrunIkeiColmCSV: the column-joint tables of the special joint
// method for columns of different sizes, loaded from the master folder or
// released. The tables are kept as read, field by field; the routines of
// the joint method give the fields their meaning.
#include "libc/ntb/qor_ntb_ferrun.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/file.h"
#include "platform/folder.h"
#include "platform/reset.h"

#include <cstdio>
#include <cstring>

std::vector<T_ferrun_ikei_colm> ferrun_ikei_colm;

namespace {

constexpr const char* kPrefix = "QorMentFerrunIkeiColm";
constexpr int kFields = 100;

const bool g_registered = qor::register_reset([] { ferrun_ikei_colm.clear(); });

// The two numbers of a table file name "QorMentFerrunIkeiColmNN_NN.csv" (any case).
bool table_name(const std::string& name, int& a, int& b)
{
    if (!qor::folder::match_spec(name, std::string(kPrefix) + "??_??.csv")) return false;
    const char* n = name.c_str() + std::strlen(kPrefix);
    for (int i : {0, 1, 3, 4}) {
        if (n[i] < '0' || n[i] > '9') return false;
    }
    a = (n[0] - '0') * 10 + (n[1] - '0');
    b = (n[3] - '0') * 10 + (n[4] - '0');
    return true;
}

std::vector<std::vector<std::string>> rows_of(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    thread_local char fields[kFields][80];
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        const int n = qor_strsplit(line.c_str(), ",", fields, kFields);
        std::vector<std::string> row;
        for (int i = 0; i < n; ++i) row.emplace_back(fields[i]);
        rows.push_back(std::move(row));
        pos = end + 1;
        if (end < text.size() && text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    }
    return rows;
}

}  // namespace

int qor_GetFerrunIkeiColmCSV(int nMode, int nSwitch)
{
    if (nSwitch == 0) return 0;
    QOR_DB_IN;
    if (nMode == 1) {
        ferrun_ikei_colm.clear();
        QOR_DB_OUT;
        return 0;
    }
    if (nMode != 0) {
        QOR_DB_OUT;
        return 0;
    }
    ferrun_ikei_colm.clear();
    const std::string folder = qor_getmasterpath();
    std::vector<qor::folder::Entry> entries;
    qor::folder::list(folder, entries);
    for (const qor::folder::Entry& e : entries) {
        int a = 0, b = 0;
        if (e.is_dir || !table_name(e.name, a, b)) continue;
        if (static_cast<int>(ferrun_ikei_colm.size()) == QOR_FERRUN_IKEI_TABLES) {
            qor_printf(1, __FILE__, __LINE__, "qor_GetFerrunIkeiColmCSV %s: more than %d tables\n", e.name.c_str(),
                       QOR_FERRUN_IKEI_TABLES);
            break;
        }
        const std::string path = folder + e.name;
        std::string text;
        if (qor::file::read_all(path, text) != 0) {
            qor_error(" open err", path.c_str(), 1);
            QOR_DB_OUT;
            return 1;
        }
        ferrun_ikei_colm.push_back({a, b, rows_of(text)});
    }
    if (ferrun_ikei_colm.empty()) {
        const std::string pattern = folder + kPrefix + "??_??.csv";
        qor_error(" open err", pattern.c_str(), 1);
        QOR_DB_OUT;
        return 1;
    }
    QOR_DB_OUT;
    return 0;
}
