// qor_filcad: the CAD file layer. A .cad file is a 256-byte header
// (T_cad_kanri) followed by datac element records of 64 bytes (T_cad_data).
// The layer keeps one header and one element block in each of 24 slots, and
// the 6400-byte drawing-definition block cad_sakzdef.
//
// Reading a drawing: op 0 (header), op 1 (read it: gives datac), op 10 (a block
// of datac + 10000 records), op 11 (read the elements); afterwards op 12 and
// op 2. The header's count is checked against the bytes the file holds, and a
// read never fills more records than the block holds, so neither a damaged
// count nor a changed one reaches past the file or the block. Writes replace
// the file through a temporary file, so a failed write keeps the old drawing.
#include "libc/fil/qor_filcad.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/cp932.h"
#include "platform/file.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/reset.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <new>
#include <string>
#include <string_view>

std::unique_ptr<T_cad_kanri> cad_kanri[QOR_CAD_SLOTS];
QorArray<T_cad_data> cad_data[QOR_CAD_SLOTS];
QorBlock<T_cad_sakzdef> cad_sakzdef("cad_sakzdef");

namespace {

constexpr const char* kSrc = "qor_filcad";
constexpr std::int64_t kHeadSize = sizeof(T_cad_kanri);
constexpr std::int64_t kRecSize = sizeof(T_cad_data);

const bool g_registered = qor::register_reset([] {
    for (auto& h : cad_kanri) h.reset();
    for (auto& d : cad_data) d.release();
});

void report(const char* message, int code = 0) { qor_error(kSrc, message, code); }

// A message and then the file's path as a second entry.
void report_path(const char* message, const std::string& path)
{
    report(message);
    report(path.c_str());
}

bool ends_with(std::string_view s, std::string_view suffix)
{
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The records the file at `path` holds behind its header; -1 when it cannot
// be opened.
std::int64_t records_held(const std::string& path)
{
    QorInFile f;
    if (!QorOpenIn(path, f)) return -1;
    return f.length < kHeadSize ? 0 : (f.length - kHeadSize) / kRecSize;
}

// datac + QOR_CAD_SPARE when that is a record count an int holds, else -1.
std::int64_t block_size(std::int32_t datac)
{
    const std::int64_t n = static_cast<std::int64_t>(datac) + QOR_CAD_SPARE;
    return datac < 0 || n > std::numeric_limits<std::int32_t>::max() ? -1 : n;
}

// Op 1: the file's header into the slot, named after the file.
int read_header(const std::string& path, const char* name, int slot)
{
    QorInFile f;
    if (!QorOpenIn(path, f)) {
        report_path("cad_kanri read err", path);
        return 1;
    }
    if (!cad_kanri[slot]) {
        report("cad_kanri read not alloc memory");
        return 1;
    }
    T_cad_kanri h{};
    std::size_t got = 0;
    if (qor::file::read_at(path, 0, &h, sizeof h, got) != 0 || got != sizeof h) {
        report_path("cad_kanri read err", path);
        return 1;
    }
    const std::int32_t datac = h.datac;
    if (datac < 0 || datac > (f.length - kHeadSize) / kRecSize) {
        report_path("cad_kanri datac err", path);
        return 1;
    }
    // The drawing name is the file name without its extension; a name of 32
    // bytes or more is left as the file has it.
    const std::string_view nm = name;
    const std::size_t k = nm.size() >= 4 ? qor::cp932::cut_length(nm, nm.size() - 4) : 0;
    if (k > 0 && k < sizeof h.name && std::memcmp(h.name, nm.data(), k) != 0) {
        std::memset(h.name, 0, sizeof h.name);
        std::memcpy(h.name, nm.data(), k);
    }
    if (!std::memchr(h.name, 0, sizeof h.name)) {
        report_path("cad_kanri name err", path);
        return 1;
    }
    *cad_kanri[slot] = h;
    return 0;
}

// Op 3: 1 when the first element's kind is not 1 to 5 (also when the file
// holds no element) and the name ends in ".cad" or ".CAD".
int test_kind(const std::string& path, std::string_view name)
{
    QorInFile f;
    if (!QorOpenIn(path, f)) {
        report_path("cad_kanri read err", path);
        return 1;
    }
    T_cad_data first{};
    std::size_t got = 0;
    if (qor::file::read_at(path, kHeadSize, &first, sizeof first, got) != 0 || got != sizeof first) first = T_cad_data{};
    const int kind = first.syu;
    return (kind < 1 || kind > 5) && (ends_with(name, ".cad") || ends_with(name, ".CAD")) ? 1 : 0;
}

// Op 11: datac records of the file into the slot's block.
int read_elements(const std::string& path, int slot)
{
    const std::int64_t held = records_held(path);
    if (held < 0) {
        report_path("cad_data_rec read err", path);
        return 1;
    }
    if (!cad_kanri[slot]) {
        report("cad_kanri not alloc memory", slot);
        return 1;
    }
    QorArray<T_cad_data>& block = cad_data[slot];
    const std::int32_t datac = cad_kanri[slot]->datac;
    if (datac < 0 || datac > held || static_cast<std::uint64_t>(datac) > block.size()) {
        report_path("cad_data_rec datac err", path);
        return 1;
    }
    if (block.size() > 0) block[0] = T_cad_data{};
    if (datac == 0) return 0;
    const std::size_t bytes = static_cast<std::size_t>(datac) * sizeof(T_cad_data);
    std::size_t got = 0;
    if (qor::file::read_at(path, kHeadSize, block.data(), bytes, got) != 0 || got != bytes) {
        report_path("cad_data_rec read err", path);
        return 1;
    }
    return 0;
}

// Ops 20 and 21: the header, dated, and its datac records replace the file.
int write_drawing(const std::string& path, int slot)
{
    if (!cad_kanri[slot]) {
        report("cad_kanri not alloc memory", slot);
        return 1;
    }
    T_cad_kanri h = *cad_kanri[slot];
    const std::int32_t datac = h.datac;
    if (datac < 0 || static_cast<std::uint64_t>(datac) > cad_data[slot].size()) {
        report_path("cad_kanri datac err", path);
        return 1;
    }
    // The date of the write: the local date of this machine's clock, the
    // clock that dates the files it writes.
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char text[40];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    char date[sizeof h.udate];
    qor::cp932::copy_to_field(date, sizeof date, text);
    std::memcpy(h.udate, date, sizeof h.udate);
    if (h.cdate[0] == '\0') std::memcpy(h.cdate, date, sizeof h.cdate);

    const std::size_t rec_bytes = static_cast<std::size_t>(datac) * sizeof(T_cad_data);
    std::unique_ptr<std::uint8_t[]> buf(new (std::nothrow) std::uint8_t[sizeof h + rec_bytes]);
    int err = ENOMEM;
    if (buf) {
        std::memcpy(buf.get(), &h, sizeof h);
        if (rec_bytes > 0) std::memcpy(buf.get() + sizeof h, cad_data[slot].data(), rec_bytes);
        err = qor::file::write_atomic(path, buf.get(), sizeof h + rec_bytes);
    }
    if (err != 0) {
        qor_printf(1, __FILE__, __LINE__, "qor_fildir fp=NULL\n");
        return 1;
    }
    std::memcpy(cad_kanri[slot]->cdate, h.cdate, sizeof h.cdate);
    std::memcpy(cad_kanri[slot]->udate, h.udate, sizeof h.udate);
    return 0;
}

// Modes 100 to 102: the drawing-definition block at a full path.
int sakzdef(int mode, const std::string& path)
{
    if (mode == 101) {
        FreeMemory(cad_sakzdef);
        return 0;
    }
    if (mode == 100) {
        if (!cad_sakzdef.assign_zero(1)) {
            report("cad_sakzdef memory alloc err");
            return 1;
        }
        QorInFile f;
        std::size_t got = 0;
        if (!QorOpenIn(path, f) || qor::file::read_at(path, 0, cad_sakzdef.data(), sizeof(T_cad_sakzdef), got) != 0) {
            report_path("cad_sakzdef read err", path);
            return 1;
        }
        return 0;
    }
    if (cad_sakzdef.empty()) {
        report_path("cad_sakzdef not alloc memory", path);
        return 1;
    }
    if (qor::file::write_atomic(path, cad_sakzdef.data(), sizeof(T_cad_sakzdef)) != 0) {
        report(path.c_str());
        return 1;
    }
    return 0;
}

bool uses_slot(int op)
{
    switch (op) {
    case 0: case 1: case 2: case 10: case 11: case 12: case 13: case 20: case 21: return true;
    default: return false;
    }
}

}  // namespace

int qor_filcad(int mode, const char* name, int slot)
{
    (void)g_registered;
    const std::string nm = name ? name : "";
    if (mode >= 100 && mode <= 102) return sakzdef(mode, qor::path::normalize(nm));
    if (mode <= -100 || mode >= 100) return 0;

    const int a = mode < 0 ? -mode : mode;
    const bool system = ends_with(nm, ".cbh") || ends_with(nm, ".CBH") || a / 10 == 5 || a / 10 == 6;
    const std::string folder = system ? std::string(qor_getsystempath(nullptr)) : qor_wkinp_path;
    qor::folder::ensure(folder + "cad");
    const std::string path = qor::path::normalize(mode < 0 || mode == 21 ? folder + nm : folder + "cad/" + nm);
    const int op = a >= 50 && a <= 69 ? a - 50 : a;

    if (uses_slot(op) && (slot < 0 || slot >= QOR_CAD_SLOTS)) {
        report("cad_kanri slot err", slot);
        return 1;
    }
    switch (op) {
    case 0:
        if (cad_kanri[slot]) {
            report("cad_kanri already memory alloc err");
            return 1;
        }
        cad_kanri[slot].reset(new (std::nothrow) T_cad_kanri{});
        if (!cad_kanri[slot]) {
            report("cad_kanri memory alloc err");
            return 1;
        }
        return 0;
    case 1:
        return read_header(path, nm.c_str(), slot);
    case 2:
        if (!cad_kanri[slot]) {
            report("cad_kanri qor_free not alloc memory");
            return 1;
        }
        cad_kanri[slot].reset();
        return 0;
    case 3:
        return test_kind(path, nm);
    case 10:
    case 13: {
        if (!cad_kanri[slot]) {
            report("cad_kanri not alloc memory", slot);
            return 1;
        }
        const std::int64_t n = block_size(cad_kanri[slot]->datac);
        const bool ok = n >= 0 && (op == 10 ? cad_data[slot].assign_zero(static_cast<std::size_t>(n))
                                            : cad_data[slot].resize(static_cast<std::size_t>(n)));
        if (!ok) {
            report(op == 10 ? "cad_data memory alloc err" : "cad_data memory realloc err");
            return 1;
        }
        cad_kanri[slot]->datamax = static_cast<std::int32_t>(n);
        return 0;
    }
    case 11:
        return read_elements(path, slot);
    case 12:
        FreeMemory(cad_data[slot]);
        return 0;
    case 20:
    case 21:
        return write_drawing(path, slot);
    case 30:
        return records_held(path) < 0 ? 1 : 0;
    case 40:
        qor::file::remove(path);
        return 0;
    default:
        return 0;
    }
}
