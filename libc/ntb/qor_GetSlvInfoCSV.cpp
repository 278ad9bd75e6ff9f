// qor_GetSlvInfoCSV: the five sleeve area tables, read from the CSV files of
// the master folder or released.
//
// File: cp932 text, fields separated by ",", no quoting. Lines 1 to 3, 5, 7
// and 8 are free text; line 4 holds the 18 sleeve diameters, line 6 the 18
// distances to the unreinforced zone, lines 9 to 99 one section each (H, B,
// then thickness, width and count per diameter column). A physical line of
// more than 4094 characters counts as several lines, as a reader with a
// 4096-byte line buffer sees it.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/file.h"
#include "platform/numeric.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kBase[5] = {"QorMentSlvArea_ObariChuHenNashi", "QorMentSlvArea_ObariChuHenAri",
                                  "QorMentSlvArea_ObariSaku", "QorMentSlvArea_KataHari", "QorMentSlvArea_Kobari"};
constexpr int kColumns = 18;
constexpr int kFields = 100;        // fields of a line looked at
constexpr std::size_t kChunk = 4095;  // characters of one line read at a time
constexpr int kLastLine = 99;
constexpr int kFirstSection = 9;

// The lines of a text as a reader with a 4096-byte buffer counts them.
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size() && static_cast<int>(out.size()) < kLastLine) {
        std::size_t end = text.find_first_of("\r\n", pos);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        std::string_view line(text.data() + pos, stop - pos);
        // A line of L characters and its end fill floor(L / 4095) + 1 reads.
        while (line.size() >= kChunk) {
            out.emplace_back(line.substr(0, kChunk));
            line.remove_prefix(kChunk);
        }
        out.emplace_back(line);
        if (end == std::string::npos) break;
        pos = end + 1;
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    }
    return out;
}

std::int16_t tenths(const char* field)
{
    return static_cast<std::int16_t>(qor::to_int32(std::atof(field) * 10.0));
}

void release_all()
{
    for (auto& t : slv_info) FreeMemory(t);
}

}  // namespace

int qor_GetSlvInfoCSV(int nMode, int nSlvKjn)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "nMode:%d, nSlvKjn:%d\n", nMode, nSlvKjn);
    if (nSlvKjn < 2) {
        QOR_DB_OUT;
        return 0;
    }
    if (nMode == 1) {
        release_all();
        QOR_DB_OUT;
        return 0;
    }
    if (nMode != 0) {
        QOR_DB_OUT;
        return 0;
    }
    // A load over loaded tables releases them first.
    release_all();
    const std::string folder = qor_getmasterpath();
    thread_local char fields[kFields][80];
    for (int a = 0; a < 5; ++a) {
        const std::string path = folder + kBase[a] + (nSlvKjn == 2 ? "_Ferrun" : "") + ".csv";
        if (trace) qor_printf(1, __FILE__, __LINE__, "読み取りCSV名(%d):%s\n", a, path.c_str());
        std::string text;
        if (qor::file::read_all(path, text) != 0) {
            qor_error(" open err", path.c_str(), 1);
            QOR_DB_OUT;
            return 1;
        }
        QorBlock<T_slv_info>& table = slv_info[a];
        if (AllocMemory(table, SLV_INFO_ROWS, "qor_GetSlvInfoCSV", table.name()) != 0) {
            QOR_DB_OUT;
            return 1;
        }
        std::int16_t diameter[kColumns] = {};
        std::int16_t distance[kColumns] = {};
        const std::vector<std::string> lines = lines_of(text);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const int line = static_cast<int>(n) + 1;
            if (trace) qor_printf(1, __FILE__, __LINE__, "rbuff:%s\n", lines[n].c_str());
            if (line != 4 && line != 6 && line < kFirstSection) continue;
            for (auto& f : fields) f[0] = '\0';
            qor_strsplit(lines[n].c_str(), ",", fields, kFields);
            if (line == 4 || line == 6) {
                std::int16_t* to = line == 4 ? diameter : distance;
                for (int k = 0; k < kColumns; ++k) to[k] = static_cast<std::int16_t>(std::atoi(fields[k]));
                T_slv_info& r0 = table[0];
                for (int k = 0; k < kColumns; ++k) {
                    r0.col[k].diameter = diameter[k];
                    r0.col[k].distance = distance[k];
                }
                continue;
            }
            T_slv_info& r = table[static_cast<std::size_t>(line - kFirstSection)];
            r.H = static_cast<std::int16_t>(std::atoi(fields[0]));
            r.B = static_cast<std::int16_t>(std::atoi(fields[1]));
            if (trace) qor_printf(1, __FILE__, __LINE__, "H・B[%d][%d]:%d,%d\n", a, line - kFirstSection, r.H, r.B);
            for (int k = 0; k < kColumns; ++k) {
                T_slv_info_col& c = r.col[k];
                c.diameter = diameter[k];
                c.distance = distance[k];
                c.platu = tenths(fields[2 + 3 * k]);
                c.width = tenths(fields[3 + 3 * k]);
                c.count = static_cast<std::int16_t>(std::atoi(fields[4 + 3 * k]));
                if (trace) {
                    qor_printf(1, __FILE__, __LINE__, "径:%d, 無補強領域までの距離(大梁中間領域のみ有効):%d\n", c.diameter,
                               c.distance);
                    qor_printf(1, __FILE__, __LINE__, "tPL,BPL,枚数[%d][%d][%d]:%f,%f,%d\n", a, line - kFirstSection, k,
                               c.platu * 0.1, c.width * 0.1, c.count);
                }
            }
        }
    }
    QOR_DB_OUT;
    return 0;
}
