// The sample-job generator (see jobgen.h): sources and descriptions in, a
// master folder and a job folder out, written through the file layer.
#include "tools/jobgen/jobgen.h"

#include "inc/qor_buh.h"
#include "inc/qor_inp.h"
#include "inc/qor_kanri.h"
#include "inc/qor_mas.h"
#include "inc/qor_men.h"
#include "inc/qor_sek.h"
#include "inc/records/record_access.h"
#include "libc/etc/qor_etc.h"
#include "libc/fil/qor_fil.h"
#include "platform/cp932.h"
#include "platform/env.h"
#include "platform/file.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/reset.h"
#include "platform/stop.h"
#include "tools/jobgen/list_fields.h"
#include "tools/jobgen/sections.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

namespace jobgen {

namespace {

// ---- Limits of a description ---------------------------------------------------------

constexpr int kMaxBays = 200;      // grid names stay short, records stay countable
constexpr int kMaxStoreys = 98;    // storey names "1F" to "98F" and "RF" fit their 4 characters
constexpr double kMaxSpan = 1e6;   // mm: a kilometre is no bay
constexpr double kMaxSizeMm = 3000;  // a section or bolt size: its tenths fit 16 bits

// ---- Management-table defaults of the installation's reference copies --------------------

// The reference copies bound what a job may hold (limit) and what a read
// allocates (max; a read "up to the limit" allocates limit records): room to
// double what the generated job holds, at least enough for the derived files
// of the benchmark frame, never so much that such a read needs gigabytes.
constexpr int kRefMax = 1000;     // records an array is allocated for at least
constexpr int kRefLimit = 100000; // records a job may hold in a file, at least

// ---- Texts -----------------------------------------------------------------------------

std::string trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Splits at commas (ASCII only: a cp932 trail byte is never a comma).
std::vector<std::string> split(const std::string& s, char sep = ',')
{
    std::vector<std::string> out;
    std::string cur;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (qor::cp932::is_lead(c) && i + 1 < s.size()) {
            cur += s[i];
            cur += s[++i];
            continue;
        }
        if (s[i] == sep) {
            out.push_back(trim(cur));
            cur.clear();
        } else {
            cur += s[i];
        }
    }
    out.push_back(trim(cur));
    return out;
}

// A decimal number in the C locale; false when the text is not one whole number.
bool number(const std::string& s, double& v)
{
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(v);
}
bool integer(const std::string& s, int& v)
{
    double d = 0;
    if (!number(s, d) || d != std::floor(d) || std::fabs(d) > 1e9) return false;
    v = static_cast<int>(d);
    return true;
}

std::int16_t tenths(double mm) { return static_cast<std::int16_t>(std::lround(mm * 10.0)); }

std::string at_line(const std::string& file, int line, const std::string& msg)
{
    return file + ":" + std::to_string(line) + ": " + msg;
}

// ---- CSV sources -------------------------------------------------------------------------

struct Csv {
    std::string path;
    std::vector<std::string> header;
    std::vector<std::pair<int, std::vector<std::string>>> rows;  // line, fields
};

// Reads a UTF-8 CSV source of `columns` columns into cp932 fields.
int read_csv(const std::string& path, std::size_t columns, Csv& csv, std::string& err)
{
    csv.path = path;
    std::string text;
    if (qor::file::read_all(path, text) != 0) {
        err = path + ": cannot be read";
        return 1;
    }
    int line = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        const std::string raw = trim(text.substr(pos, nl - pos));
        pos = nl + 1;
        ++line;
        if (raw.empty() || raw[0] == '#') continue;
        std::vector<std::string> f = split(qor::cp932::from_utf8(raw));
        if (csv.header.empty()) {
            csv.header = f;
            if (f.size() != columns) {
                err = at_line(path, line, "expected a header of " + std::to_string(columns) + " columns");
                return 1;
            }
            continue;
        }
        if (f.size() != csv.header.size()) {
            err = at_line(path, line, "expected " + std::to_string(csv.header.size()) + " fields");
            return 1;
        }
        csv.rows.emplace_back(line, std::move(f));
    }
    if (csv.header.empty()) {
        err = path + ": no header line";
        return 1;
    }
    return 0;
}

// Field values of a row as numbers; err names the line.
int numbers(const Csv& csv, std::size_t row, std::size_t first, std::vector<double>& out, std::string& err)
{
    const auto& [line, f] = csv.rows[row];
    out.clear();
    for (std::size_t i = first; i < f.size(); ++i) {
        double v = 0;
        if (!number(f[i], v) || v < 0 || v > kMaxSizeMm) {
            err = at_line(csv.path, line, "'" + qor::cp932::to_utf8(f[i]) + "' is not a size (0 to 3000 mm)");
            return 1;
        }
        out.push_back(v);
    }
    return 0;
}

std::string fmt(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// A size value (mm) as column `column` of kind k stores it: whole
// millimetres for an 'M' column, tenths for any other. False when an 'M'
// value is not a whole number.
bool stored_value(const T_kzm_touroku& k, int column, double mm, std::int16_t& out)
{
    const char* code = k.columnAttr[column];
    if (code[0] == 'M' || code[1] == 'M') {
        if (mm != std::floor(mm)) return false;
        out = static_cast<std::int16_t>(std::lround(mm));
    } else {
        out = tenths(mm);
    }
    return true;
}

// A size record of kind k: its dimensions stored by the kind's column codes,
// the unit weight and area from the area (cm²) and the surface per metre.
// False when a dimension does not fit its column.
bool size_record(const T_kzm_touroku& k, std::initializer_list<double> dims_mm, double area, double surface,
                 T_kzm_size& r)
{
    r = T_kzm_size{};
    int i = 0;
    for (double d : dims_mm) {
        if (!stored_value(k, i, d, r.s[i])) return false;
        ++i;
    }
    r.f[0] = unit_weight(area);
    r.f[1] = surface;
    r.f[2] = area;
    r.group = k.naibu;
    r.inuse = 1;
    return true;
}

// The kind of a registry entry that holds the sizes of one shape, by its size file.
const T_kzm_touroku* kind_of_file(const Masters& m, int file)
{
    for (const T_kzm_touroku& k : m.kinds)
        if (k.sizeFileNo == file) return &k;
    return nullptr;
}

// One size source: its file name, size file number and shape.
struct SizeSource {
    const char* file;
    int size_file;
    Shape shape;
    std::size_t columns;
};
constexpr SizeSource kSizeSources[] = {
    {"h_sections.csv", 31, Shape::h, 5},
    {"box_sections.csv", 33, Shape::box, 2},
    {"pipe_sections.csv", 35, Shape::pipe, 2},
    {"plates.csv", 37, Shape::plate, 1},
    {"angle_sections.csv", 39, Shape::angle, 5},
    {"channel_sections.csv", 40, Shape::channel, 6},
};

int load_sizes(const std::string& dir, const SizeSource& src, Masters& m, std::string& err)
{
    Csv csv;
    if (read_csv(dir + src.file, src.columns, csv, err) != 0) return 1;
    const T_kzm_touroku* kind = kind_of_file(m, src.size_file);
    if (!kind) {
        err = dir + "steel_kinds.csv: no kind names size file " + std::to_string(src.size_file);
        return 1;
    }
    const int n = kind->naibu;
    const std::string prefix = qor::cp932::from_field(kind->ryaku, sizeof kind->ryaku);
    std::vector<T_kzm_size>& out = m.sizes[src.size_file];
    for (std::size_t i = 0; i < csv.rows.size(); ++i) {
        std::vector<double> v;
        if (numbers(csv, i, 0, v, err) != 0) return 1;
        Size s;
        s.kind = n;
        s.shape = src.shape;
        bool fits = true;
        switch (src.shape) {
        case Shape::h:
            fits = size_record(*kind, {v[0], v[1], v[2], v[3], v[4]}, h_area(v[0], v[1], v[2], v[3], v[4]),
                               h_surface(v[0], v[1], v[2]), s.rec);
            s.name = prefix + "-" + fmt(v[0]) + "x" + fmt(v[1]) + "x" + fmt(v[2]) + "x" + fmt(v[3]);
            break;
        case Shape::box:
            fits = size_record(*kind, {v[0], v[0], v[1]}, box_area(v[0], v[1]), box_surface(v[0]), s.rec);
            s.name = prefix + "-" + fmt(v[0]) + "x" + fmt(v[0]) + "x" + fmt(v[1]);
            break;
        case Shape::pipe:
            fits = size_record(*kind, {v[0], v[1]}, pipe_area(v[0], v[1]), pipe_surface(v[0]), s.rec);
            s.name = prefix + "-" + fmt(v[0]) + "x" + fmt(v[1]);
            break;
        case Shape::angle:
            fits = size_record(*kind, {v[0], v[1], v[2], v[3], v[4]}, angle_area(v[0], v[1], v[2], v[3], v[4]),
                               angle_surface(v[0], v[1]), s.rec);
            s.name = prefix + "-" + fmt(v[0]) + "x" + fmt(v[1]) + "x" + fmt(v[2]);
            break;
        case Shape::channel:
            fits = size_record(*kind, {v[0], v[1], v[2], v[3], v[4], v[5]},
                               channel_area(v[0], v[1], v[2], v[3], v[4], v[5]), channel_surface(v[0], v[1], v[2]),
                               s.rec);
            s.name = prefix + "-" + fmt(v[0]) + "x" + fmt(v[1]) + "x" + fmt(v[2]) + "x" + fmt(v[3]);
            break;
        case Shape::plate:
        case Shape::bolt:  // bolts come from htb.csv, never from a size source
            // per m² of plate: 100 cm strip
            fits = size_record(*kind, {v[0]}, v[0] * 0.1 * 100.0, 2.0, s.rec);
            s.name = prefix + "-" + fmt(v[0]);
            break;
        }
        if (!fits) {
            err = at_line(csv.path, csv.rows[i].first, "a size of a whole-millimetre column is not a whole number");
            return 1;
        }
        out.push_back(s.rec);
        m.catalogue.push_back(s);
    }
    return 0;
}

// The size-column codes of a kind: up to six codes separated by blanks, one
// per size column from s1 on, '-' for a column not used. A code is one type
// letter (C text, N tenths of a millimetre, M whole millimetres) with K for a
// key column or X for a column that size texts leave out. 0, or 1 with what
// is wrong in err.
int column_codes(const std::string& text, T_kzm_touroku& k, std::string& err)
{
    std::vector<std::string> codes;
    std::size_t pos = 0;
    while ((pos = text.find_first_not_of(' ', pos)) != std::string::npos) {
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        codes.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    if (codes.size() > std::size(k.columnAttr)) {
        err = "more than six column codes";
        return 1;
    }
    for (std::size_t c = 0; c < codes.size(); ++c) {
        const std::string& code = codes[c];
        if (code == "-") continue;
        const bool valid = code.size() <= 2 && std::string("CNM").find(code[0]) != std::string::npos &&
                           (code.size() == 1 || code[1] == 'K' || code[1] == 'X');
        if (!valid) {
            err = "column code '" + code + "': C, N or M, then K or X, or '-'";
            return 1;
        }
        std::memcpy(k.columnAttr[c], code.data(), code.size());
    }
    return 0;
}

int load_kinds(const std::string& dir, Masters& m, std::string& err)
{
    Csv csv;
    if (read_csv(dir + "steel_kinds.csv", 10, csv, err) != 0) return 1;
    for (std::size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& [line, f] = csv.rows[i];
        int number = 0, external = 0, shape = 0, file = 0, slot = 0, weighing = 0, pieces = 0;
        if (!integer(f[0], number) || !integer(f[1], external) || !integer(f[4], shape) || !integer(f[5], file) ||
            !integer(f[6], slot) || !integer(f[7], weighing) || !integer(f[8], pieces)) {
            err = at_line(csv.path, line, "a number field is not an integer");
            return 1;
        }
        if (number != static_cast<int>(i) + 1) {
            err = at_line(csv.path, line, "registry numbers must run 1, 2, 3, ...");
            return 1;
        }
        if ((file == -1) != (slot == -1) || slot < -1 || slot >= 100) {
            err = at_line(csv.path, line, "size_file and slot must both be set (slot 0 to 99) or both -1");
            return 1;
        }
        if (weighing < 0 || weighing > 99 || pieces < 1 || pieces > 9) {
            err = at_line(csv.path, line, "weighing is 0 to 99, pieces 1 to 9");
            return 1;
        }
        T_kzm_touroku k{};
        k.gaibu = static_cast<std::int16_t>(external);
        k.naibu = static_cast<std::int16_t>(number);
        qor::cp932::copy_to_field(k.ryaku, sizeof k.ryaku, f[2]);
        qor::cp932::copy_to_field(k.name, sizeof k.name, f[3]);
        std::string what;
        if (column_codes(f[9], k, what) != 0) {
            err = at_line(csv.path, line, what);
            return 1;
        }
        bool keyed = false;
        for (int c = 1; c <= 6; ++c) keyed = keyed || k.key_column(c);
        if (file != -1 && !keyed) {
            // Without a key every lookup would stop at the kind's first size.
            err = at_line(csv.path, line, "a kind with sizes needs a key column");
            return 1;
        }
        k.sizeFileNo = static_cast<std::int16_t>(file);
        k.sizeCountNo = static_cast<std::int16_t>(slot);
        k.extra1 = k.extra2 = -1;
        k.kindType1 = static_cast<std::int16_t>(weighing);  // the weighing and material-list kind
        k.kindType2 = static_cast<std::int16_t>(shape);
        k.groupFlag = static_cast<std::int16_t>(pieces);  // pieces per member; the kind is its own group
        k.groupIndex = static_cast<std::int16_t>(number - 1);  // its own group record
        m.kinds.push_back(k);
    }
    return 0;
}

int load_grades(const std::string& dir, Masters& m, std::string& err)
{
    Csv csv;
    if (read_csv(dir + "grades.csv", 1, csv, err) != 0) return 1;
    for (const auto& [line, f] : csv.rows) {
        T_mas_kikaku g{};
        qor::cp932::copy_to_field(g.name, sizeof g.name, f[0]);
        m.grades.push_back(g);
    }
    return 0;
}

// The standard number of a grade name (1-based), or 0.
int grade_number(const Masters& m, const std::string& name)
{
    for (std::size_t k = 0; k < m.grades.size(); ++k)
        if (qor::cp932::from_field(m.grades[k].name, sizeof m.grades[k].name) == name) return static_cast<int>(k) + 1;
    return 0;
}

int load_relations(const std::string& dir, Masters& m, std::string& err)
{
    Csv csv;
    if (read_csv(dir + "relations.csv", 5, csv, err) != 0) return 1;
    std::map<int, std::size_t> record_of;  // steel group -> record
    std::vector<int> used;                 // entries used per record
    for (const auto& [line, f] : csv.rows) {
        int group = 0, order = 0, strength = 0;
        if (!integer(f[0], group) || group < 1 || group > 99 || !integer(f[1], order) || !integer(f[4], strength)) {
            err = at_line(csv.path, line, "group (1 to 99), order and strength are whole numbers");
            return 1;
        }
        const int grade = grade_number(m, f[2]), related = grade_number(m, f[3]);
        if (grade == 0 || related == 0) {
            err = at_line(csv.path, line, "grade and related name standards of grades.csv");
            return 1;
        }
        auto [it, fresh] = record_of.emplace(group, m.relations.size());
        if (fresh) {
            T_mas_relation r{};
            r.code = static_cast<std::int16_t>(group * 100);
            m.relations.push_back(r);
            used.push_back(0);
        }
        int& n = used[it->second];
        if (n == static_cast<int>(std::size(T_mas_relation{}.ent))) {
            err = at_line(csv.path, line, "more than 30 standards for one group");
            return 1;
        }
        T_mas_relation_ent& e = m.relations[it->second].ent[n++];
        e.v[0] = static_cast<std::int16_t>(order);
        e.v[1] = static_cast<std::int16_t>(grade);
        e.v[2] = static_cast<std::int16_t>(related);
        e.v[3] = static_cast<std::int16_t>(strength);
    }
    return 0;
}

// Bolt sizes (size file 38, one per diameter) and the bolt weight master
// (file 64, one row per length) of the F10T sets.
constexpr int kBoltSizeFile = 38;
int load_bolts(const std::string& dir, Masters& m, std::string& err)
{
    Csv csv;
    if (read_csv(dir + "htb.csv", 11, csv, err) != 0) return 1;
    const T_kzm_touroku* kind = kind_of_file(m, kBoltSizeFile);
    const int grade = grade_number(m, "F10T");
    if (!kind || grade == 0) {
        err = csv.path + ": needs a kind with size file 38 in steel_kinds.csv and F10T in grades.csv";
        return 1;
    }
    for (std::size_t i = 0; i < csv.rows.size(); ++i) {
        std::vector<double> v;
        if (numbers(csv, i, 0, v, err) != 0) return 1;
        const BoltSet b{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
        const double extra = v[7], from = v[8], to = v[9], step = v[10];
        if (step <= 0 || from <= 0 || to < from || to > 1000) {
            err = at_line(csv.path, csv.rows[i].first, "lengths: from > 0, to >= from (at most 1000), step > 0");
            return 1;
        }
        Size s;
        s.kind = kind->naibu;
        s.shape = Shape::bolt;
        if (!stored_value(*kind, 0, b.d, s.rec.s[0])) {
            err = at_line(csv.path, csv.rows[i].first, "the diameter of a whole-millimetre column is not a whole number");
            return 1;
        }
        s.rec.f[0] = bolt_shank_weight(b.d);
        s.rec.f[1] = nut_weight(b);
        s.rec.f[3] = extra;
        s.rec.f[4] = from;
        s.rec.group = static_cast<std::int16_t>(kind->naibu);
        s.rec.inuse = 1;
        s.name = qor::cp932::from_field(kind->ryaku, sizeof kind->ryaku) + "-M" + fmt(b.d);
        m.sizes[kBoltSizeFile].push_back(s.rec);
        m.catalogue.push_back(s);
        for (int n = 0; from + n * step <= to + 1e-9; ++n) {
            T_mas_HTBtan w{};
            w.kik = static_cast<std::int16_t>(grade);
            w.kei = static_cast<std::int16_t>(std::lround(b.d));
            w.kubi = static_cast<std::int16_t>(std::lround(from + n * step));
            w.tanw = bolt_set_weight(b, w.kubi);
            m.bolt_weights.push_back(w);
        }
    }
    return 0;
}

// The INI sources of ini/ as Windows writes a new INI file: cp932, CR LF.
int load_inis(const std::string& dir, Masters& m, std::string& err)
{
    std::vector<qor::folder::Entry> entries;
    if (qor::folder::list(dir + "ini/", entries) != 0) {
        err = dir + "ini/: cannot be listed";
        return 1;
    }
    for (const qor::folder::Entry& e : entries) {
        if (e.is_dir || qor::path::extension(e.name) != ".ini") continue;
        std::string text;
        if (qor::file::read_all(dir + "ini/" + e.name, text) != 0) {
            err = dir + "ini/" + e.name + ": cannot be read";
            return 1;
        }
        std::string out;
        for (char ch : qor::cp932::from_utf8(text)) {
            if (ch == '\r') continue;
            if (ch == '\n') out += '\r';
            out += ch;
        }
        m.inis[e.name] = out;
    }
    return 0;
}

int load_bases(const std::string& dir, Masters& m, std::string& err)
{
    Csv csv;
    if (read_csv(dir + "bolts.csv", 4, csv, err) != 0) return 1;
    for (std::size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& [line, f] = csv.rows[i];
        int file = 0;
        std::vector<double> v;
        const T_kzm_touroku* kind = integer(f[0], file) ? kind_of_file(m, file) : nullptr;
        if (!kind) {
            err = at_line(csv.path, line, "no kind of steel_kinds.csv names base file '" + f[0] + "'");
            return 1;
        }
        Csv one = csv;
        one.rows = {csv.rows[i]};
        if (numbers(one, 0, 2, v, err) != 0) return 1;
        T_kzm_base b{};
        if (!stored_value(*kind, 0, v[0], b.s1) || !stored_value(*kind, 3, v[1], b.s4)) {
            err = at_line(csv.path, line, "a size of a whole-millimetre column is not a whole number");
            return 1;
        }
        b.f[0] = bolt_shank_weight(v[0]);  // f1: the shank weight in g/mm, as a bolt size has it
        qor::cp932::copy_to_field(b.basename, sizeof b.basename, f[1]);
        m.bases[file].push_back(b);
    }
    return 0;
}

// Replaces the multiplication sign (cp932 0x81 0x7E) by 'x', stepping over
// double-byte characters.
std::string normalise_size_name(const std::string& s)
{
    static const std::string times = "×";
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (qor::cp932::is_lead(c) && i + 1 < s.size()) {
            if (s.compare(i, 2, times) == 0) out += 'x';
            else out.append(s, i, 2);
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// ---- Description -----------------------------------------------------------------------------

const IniValue* value(const Ini& ini, const std::string& sec, const std::string& key)
{
    auto s = ini.sections.find(sec);
    if (s == ini.sections.end()) return nullptr;
    auto k = s->second.find(key);
    return k == s->second.end() ? nullptr : &k->second;
}

// The known keys of each section; anything else is refused (a typo must not pass).
const std::map<std::string, std::set<std::string>> kKeys = {
    {"job", {"name", "title", "code", "master_src"}},
    {"grid", {"x_spans", "y_spans"}},
    {"storeys", {"heights"}},
    {"frame", {"nx", "ny", "nz", "x_span", "y_span", "height"}},
    {"members", {"column", "beam", "brace"}},
    {"braces", {"x", "y"}},
};

int lengths(const Ini& ini, const IniValue& v, const char* what, std::vector<double>& out, std::string& err)
{
    out.clear();
    for (const std::string& f : split(v.value)) {
        double d = 0;
        if (!number(f, d)) {
            err = at_line(ini.path, v.line, std::string(what) + ": '" + qor::cp932::to_utf8(f) + "' is not a length");
            return 1;
        }
        if (d <= 0 || d > kMaxSpan) {
            err = at_line(ini.path, v.line,
                          std::string(what) + ": " + qor::cp932::to_utf8(f) + " is not a positive length (mm)");
            return 1;
        }
        out.push_back(d);
    }
    return 0;
}

int required(const Ini& ini, const std::string& sec, const std::string& key, const IniValue*& v, std::string& err)
{
    v = value(ini, sec, key);
    if (!v) {
        err = ini.path + ": [" + sec + "] " + key + " is missing";
        return 1;
    }
    return 0;
}

int frame_value(const Ini& ini, const char* key, int max, int& out, std::string& err)
{
    const IniValue* v = nullptr;
    if (required(ini, "frame", key, v, err) != 0) return 1;
    if (!integer(v->value, out) || out < 1 || out > max) {
        err = at_line(ini.path, v->line,
                      std::string(key) + " must be a whole number from 1 to " + std::to_string(max));
        return 1;
    }
    return 0;
}

int member(const Ini& ini, const Masters& m, const char* key, Size& out, std::string& err)
{
    const IniValue* v = nullptr;
    if (required(ini, "members", key, v, err) != 0) return 1;
    const Size* s = find_size(m, v->value);
    if (!s) {
        err = at_line(ini.path, v->line,
                      std::string(key) + ": unknown size name '" + qor::cp932::to_utf8(v->value) + "'");
        return 1;
    }
    out = *s;
    return 0;
}

int bays(const Ini& ini, const char* key, int count, std::vector<int>& out, std::string& err)
{
    const IniValue* v = value(ini, "braces", key);
    if (!v || v->value.empty()) return 0;
    for (const std::string& f : split(v->value)) {
        int b = 0;
        if (!integer(f, b) || b < 1 || b > count) {
            err = at_line(ini.path, v->line,
                          std::string("braces ") + key + ": '" + qor::cp932::to_utf8(f) + "' is no bay from 1 to " +
                              std::to_string(count));
            return 1;
        }
        if (std::find(out.begin(), out.end(), b) != out.end()) {
            err = at_line(ini.path, v->line, std::string("braces ") + key + ": bay " + f + " given twice");
            return 1;
        }
        out.push_back(b);
    }
    return 0;
}

// ---- Output ---------------------------------------------------------------------------------

// Names of the management files in the file-name table.
const char* const kKanriNames[7] = {"", "mas_kanri.dat", "inp_kanri.dat", "sak_kanri.dat",
                                    "sek_kanri.dat", "buh_kanri.dat", "men_kanri.dat"};

// A file's name: its array's name with `ext` when that name is the
// number's alone and fits the table's 20 bytes, else prefix + number + ext.
template <class Entry>
void name_set(const Entry* entries, int count, const char* prefix, const char* ext)
{
    std::map<const QorArrayBase*, int> uses;
    for (int i = 0; i < count; ++i)
        if (entries[i].array) ++uses[entries[i].array];
    for (int i = 0; i < count; ++i) {
        const Entry& e = entries[i];
        std::string name = e.array ? std::string(e.array->name()) + ext : std::string();
        if (!e.array || uses[e.array] > 1 || name.size() >= sizeof(T_fil_name::fname))
            name = prefix + std::to_string(e.fno) + ext;
        qor::cp932::copy_to_field(fil_name[static_cast<std::size_t>(e.fno)].fname, sizeof(T_fil_name::fname), name);
    }
}

// The file-name table: the management files; the masters (".mas"), the
// registry's size files, the input, estimate, part and face files (".dat")
// by their array names.
void name_files()
{
    for (int n = 1; n <= 6; ++n)
        qor::cp932::copy_to_field(fil_name[static_cast<std::size_t>(n)].fname, sizeof(T_fil_name::fname),
                                  kKanriNames[n]);
    int count = 0;
    const QorMasFile* mas = qor_mas_catalog_entries(count);
    name_set(mas, count, "kzm_base", ".mas");  // the base files share kzm_base
    std::vector<int> size_files{kBoltSizeFile};
    for (const SizeSource& src : kSizeSources) size_files.push_back(src.size_file);
    for (int fno : size_files) {
        const std::string name = "kzm_size" + std::to_string(fno) + ".mas";
        qor::cp932::copy_to_field(fil_name[static_cast<std::size_t>(fno)].fname, sizeof(T_fil_name::fname), name);
    }
    const QorInpFile* inp = qor_inp_catalog_entries(count);
    name_set(inp, count, "inp", ".dat");
    const QorSekFile* sek = qor_sek_catalog_entries(count);
    name_set(sek, count, "sek", ".dat");
    const QorBuhFile* buh = qor_buh_catalog_entries(count);
    name_set(buh, count, "buh", ".dat");
    std::vector<QorMenFile> men;
    for (int fno : {199, 540, 541, 542, 570, 571, 572})
        if (const QorMenFile* e = qor_men_catalog(fno)) men.push_back(*e);
    name_set(men.data(), static_cast<int>(men.size()), "men", ".dat");
}

template <class T>
int write_records(const std::string& path, const std::vector<T>& recs, std::string& err)
{
    if (qor::file::write_atomic(path, recs.data(), recs.size() * sizeof(T)) != 0) {
        err = path + ": cannot be written";
        return 1;
    }
    return 0;
}

int write_bytes(const std::string& path, const void* data, std::size_t n, std::string& err)
{
    if (qor::file::write_atomic(path, data, n) != 0) {
        err = path + ": cannot be written";
        return 1;
    }
    return 0;
}

// The master folder: file names, registry, sizes, bases, standards, every
// other catalogue master empty, and the master management table.
int write_masters(const Masters& m, const std::string& master, const std::string& system, std::string& err)
{
    if (!mas_kanri.assign_zero(100)) {
        err = "mas_kanri: no memory";
        return 1;
    }
    auto count = [](int memno, std::size_t n) {
        CQorKanri& k = mas_kanri[static_cast<std::size_t>(memno)];
        k.max = k.yuk = static_cast<std::int16_t>(std::min<std::size_t>(n, INT16_MAX));
        k.limit = k.max;
    };
    int n = 0;
    const QorMasFile* mas = qor_mas_catalog_entries(n);
    for (int i = 0; i < n; ++i) {
        const QorMasFile& e = mas[i];
        std::string folder = master;
        if (e.folder == QorMasFolder::system) folder = system;
        if (e.folder == QorMasFolder::gfont) folder = system + "Gfont/";
        if (write_bytes(folder + std::string(qor_fil_name(e.fno)), nullptr, 0, err) != 0) return 1;
    }
    const auto path = [&](int fno) { return master + std::string(qor_fil_name(fno)); };
    if (write_records(path(KZM_TOUROKU_FILNO), m.kinds, err) != 0) return 1;
    count(KZM_TOUROKU_MEMNO, m.kinds.size());
    if (write_records(path(MAS_KIKAKU_FILNO), m.grades, err) != 0) return 1;
    count(MAS_KIKAKU_MEMNO, m.grades.size());
    for (const T_kzm_touroku& k : m.kinds) {
        if (k.sizeFileNo < 0) continue;
        std::size_t recs = 0;
        if (auto s = m.sizes.find(k.sizeFileNo); s != m.sizes.end()) {
            if (write_records(path(k.sizeFileNo), s->second, err) != 0) return 1;
            recs = s->second.size();
        } else if (auto b = m.bases.find(k.sizeFileNo); b != m.bases.end()) {
            if (write_records(path(k.sizeFileNo), b->second, err) != 0) return 1;
            recs = b->second.size();
        } else if (write_bytes(path(k.sizeFileNo), nullptr, 0, err) != 0) {
            return 1;
        }
        count(k.sizeCountNo, recs);
    }
    // The relation and bolt weight masters through the file layer, which
    // writes the slot's valid records.
    auto through_layer = [&](auto& array, const auto& recs, int fno, int memno) {
        if (!array.assign_zero(std::max<std::size_t>(recs.size(), 1))) {
            err = std::string(array.name()) + ": no memory";
            return false;
        }
        std::copy(recs.begin(), recs.end(), array.begin());
        count(memno, recs.size());
        if (qor_filmas(fno, 2, -1) != 2) {
            err = path(fno) + ": cannot be written";
            return false;
        }
        return true;
    };
    if (!through_layer(mas_relation, m.relations, MAS_RELATION_FILNO, MAS_RELATION_MEMNO) ||
        !through_layer(mas_HTBtan, m.bolt_weights, MAS_HTBTAN_FILNO, MAS_HTBTAN_MEMNO))
        return 1;
    return write_bytes(master + kKanriNames[1], mas_kanri.bytes(), mas_kanri.size_bytes(), err);
}

// A management table of the job (fkubun) and its reference copy in the
// master root: max and limit from the installation's defaults, yuk as set.
int write_kanri(int fkubun, int file, const std::string& root_master, std::string& err)
{
    QorBlock<T_fil_kanriL>* table = fkubun == 1   ? &inp_kanri
                                    : fkubun == 3 ? &sek_kanri
                                    : fkubun == 4 ? &buh_kanri
                                                  : &men_kanri;
    for (T_fil_kanriL& e : *table) {
        e.max = std::max(e.yuk, kRefMax);
        e.limit = std::max(2 * e.yuk, kRefLimit);
    }
    qor_filkanri(2, fkubun, -1);  // a failure stops the run
    return write_bytes(root_master + kKanriNames[file], table->bytes(), table->size_bytes(), err);
}

std::string storey_name(int level, int levels)
{
    return level == levels - 1 && levels > 1 ? std::string("RF") : std::to_string(level + 1) + "F";
}

// Fills the job's arrays from the description.
int fill_job(const Masters& m, const Description& d, std::string& err)
{
    const Counts c = counts_of(d);
    std::vector<double> xs{0}, ys{0}, zs{0};
    for (double s : d.x_spans) xs.push_back(xs.back() + s);
    for (double s : d.y_spans) ys.push_back(ys.back() + s);
    for (double h : d.heights) zs.push_back(zs.back() + h);
    auto entry = [](int memno) -> T_fil_kanriL& { return inp_kanri[static_cast<std::size_t>(memno)]; };
    auto grow = [&](QorArrayBase& a, int n) {
        if (!a.assign_zero(static_cast<std::size_t>(std::max(n, 1)))) {
            err = std::string(a.name()) + ": no memory for " + std::to_string(n) + " records";
            return false;
        }
        return true;
    };

    // Job spec and company record share management entry 0.
    if (!grow(kj_spec, 1) || !grow(kj_kaisya, 1) || !grow(kj_comspec, 1) || !grow(kj_sakzdef, 1)) return 1;
    T_kj_spec& spec = kj_spec[0];
    qor::cp932::copy_to_field(spec.koji_name1, sizeof spec.koji_name1, d.title);
    qor::cp932::copy_to_field(spec.koji_code, sizeof spec.koji_code, d.code);
    spec.kaisu = static_cast<std::int16_t>(c.storeys);
    entry(KJ_SPEC_MEMNO).yuk = 1;
    entry(KJ_COMSPEC_MEMNO).yuk = 1;
    entry(KJ_SAKZDEF_MEMNO).yuk = 1;

    // The job's copy of the relation master.
    if (!grow(kj_relation, static_cast<int>(m.relations.size()))) return 1;
    std::copy(m.relations.begin(), m.relations.end(), kj_relation.begin());
    entry(KJ_RELATION_MEMNO).yuk = static_cast<int>(m.relations.size());

    // Storeys: one line per level across the X extent.
    if (!grow(kj_inpkai, c.levels)) return 1;
    for (int k = 0; k < c.levels; ++k) {
        T_kj_inpkai& r = kj_inpkai[static_cast<std::size_t>(k)];
        r.line[0][0] = xs.front();
        r.line[0][1] = zs[static_cast<std::size_t>(k)];
        r.line[1][0] = xs.back();
        r.line[1][1] = zs[static_cast<std::size_t>(k)];
        qor::cp932::copy_to_field(r.name, sizeof r.name, storey_name(k, c.levels));
    }
    entry(KJ_INPKAI_MEMNO).yuk = c.levels;

    // Grid lines: X1.. at constant x (parallel to Y), then Y1.. at constant y.
    if (!grow(kj_inptouri, c.x_lines + c.y_lines)) return 1;
    int t = 0;
    auto line = [&](bool along_y, double at, double from, double to, const std::string& name) {
        T_kj_inptouri& r = kj_inptouri[static_cast<std::size_t>(t++)];
        r.line[0][0] = along_y ? at : from;
        r.line[0][1] = along_y ? from : at;
        r.line[1][0] = along_y ? at : to;
        r.line[1][1] = along_y ? to : at;
        r.houko = along_y ? 1 : 0;
        std::memcpy(r.attr, "01010000", sizeof r.attr);
        qor::cp932::copy_to_field(r.name, sizeof r.name, name);
    };
    for (std::size_t i = 0; i < xs.size(); ++i) line(true, xs[i], ys.front(), ys.back(), "X" + std::to_string(i + 1));
    for (std::size_t j = 0; j < ys.size(); ++j) line(false, ys[j], xs.front(), xs.back(), "Y" + std::to_string(j + 1));
    entry(KJ_INPTOURI_MEMNO).yuk = t;

    // Columns: every grid node, every storey, bottom to top.
    if (!grow(kj_inphashira, c.columns)) return 1;
    std::size_t ci = 0;
    for (int k = 0; k < c.storeys; ++k)
        for (double y : ys)
            for (double x : xs) {
                T_kj_inphashira& r = kj_inphashira[ci++];
                r = T_kj_inphashira::fresh();
                const double z0 = zs[static_cast<std::size_t>(k)], z1 = zs[static_cast<std::size_t>(k) + 1];
                const double pts[2][3] = {{x, y, z0}, {x, y, z1}};
                std::memcpy(r.jzahyo, pts, sizeof pts);
                std::memcpy(r.xzahyo, pts, sizeof pts);
                qor::cp932::copy_to_field(r.name[2], sizeof r.name[2], "C1");
            }
    entry(KJ_INPHASHIRA_MEMNO).yuk = c.columns;

    // Beams: every level above the ground, X direction then Y direction.
    if (!grow(kj_inphari, c.beams)) return 1;
    std::size_t bi = 0;
    auto beam = [&](double x0, double y0, double x1, double y1, double z) {
        T_kj_inphari& r = kj_inphari[bi++];
        const double pts[3][3] = {{x0, y0, z}, {x1, y1, z}, {0, 0, 0}};
        std::memcpy(r.jzahyo, pts, sizeof pts);
        qor::cp932::copy_to_field(r.name[2], sizeof r.name[2], "G1");
    };
    for (int k = 1; k < c.levels; ++k) {
        const double z = zs[static_cast<std::size_t>(k)];
        for (double y : ys)
            for (std::size_t i = 0; i + 1 < xs.size(); ++i) beam(xs[i], y, xs[i + 1], y, z);
        for (double x : xs)
            for (std::size_t j = 0; j + 1 < ys.size(); ++j) beam(x, ys[j], x, ys[j + 1], z);
    }
    entry(KJ_INPHARI_MEMNO).yuk = c.beams;

    // Lists: one column entry, one beam entry, one column base, one joint.
    if (!grow(kj_hashiralist, 1) || !grow(kj_harilist, 1) || !grow(kj_chukyaku, 1) || !grow(kj_tugitelist, 1)) return 1;
    const int ccode = d.column.kind * 101, bcode = d.beam.kind * 101;
    T_kj_hashiralist& cl = kj_hashiralist[0];
    qor::cp932::copy_to_field(cl.kaifr, sizeof cl.kaifr, storey_name(0, c.levels));
    qor::cp932::copy_to_field(cl.kaito, sizeof cl.kaito, storey_name(c.storeys - 1, c.levels));
    qor::cp932::copy_to_field(cl.name, sizeof cl.name, "C1");
    qor::cp932::copy_to_field(cl.basename, sizeof cl.basename, "CB1");
    cl.coltype = 1;
    cl.kcode = static_cast<std::int16_t>(ccode);
    for (int i = 0; i < 4; ++i) cl.ssize[i] = d.column.rec.s[i];
    entry(KJ_HASHIRALIST_MEMNO).yuk = 1;

    T_kj_harilist& gl = kj_harilist[0];
    qor::cp932::copy_to_field(gl.kaifr, sizeof gl.kaifr, storey_name(1, c.levels));
    qor::cp932::copy_to_field(gl.kaito, sizeof gl.kaito, storey_name(c.levels - 1, c.levels));
    qor::cp932::copy_to_field(gl.name, sizeof gl.name, "G1");
    gl.type = kBeamListOneSection;
    for (T_kj_harilist_su& su : gl.su) {
        su.kcode = static_cast<std::int16_t>(bcode);
        for (int i = 0; i < 4; ++i) su.s[i] = d.beam.rec.s[i];
    }
    entry(KJ_HARILIST_MEMNO).yuk = 1;

    // Wall braces: an X of two lines in each braced bay, every storey.
    if (!grow(kj_inpbraceK, c.braces) || !grow(kj_bracelist, 1)) return 1;
    std::size_t wi = 0;
    auto brace = [&](double x0, double y0, double x1, double y1, int k) {
        T_kj_inpbrace& r = kj_inpbraceK[wi++];
        r = T_kj_inpbrace::fresh();
        const double z0 = zs[static_cast<std::size_t>(k)], z1 = zs[static_cast<std::size_t>(k) + 1];
        const double lines[2][2][3] = {{{x0, y0, z0}, {x1, y1, z1}}, {{x1, y1, z0}, {x0, y0, z1}}};
        qor::cp932::copy_to_field(r.name, sizeof r.name, "V1");
        r.linec = 2;
        std::memcpy(r.jbline, lines, sizeof lines);
        std::memcpy(r.jxline, lines, sizeof lines);
    };
    for (int k = 0; k < c.storeys; ++k) {
        for (int b : d.brace_x) {
            const auto i = static_cast<std::size_t>(b);
            brace(xs[i - 1], ys.front(), xs[i], ys.front(), k);
        }
        for (int b : d.brace_y) {
            const auto j = static_cast<std::size_t>(b);
            brace(xs.front(), ys[j - 1], xs.front(), ys[j], k);
        }
    }
    entry(KJ_INPBRACEK_MEMNO).yuk = c.braces;
    if (d.has_brace) {
        T_kj_bracelist& vl = kj_bracelist[0];
        qor::cp932::copy_to_field(vl.name, sizeof vl.name, "V1");
        vl.type = kBraceListOneMember;
        vl.kcode = static_cast<std::int16_t>(d.brace.kind * 101);
        for (int i = 0; i < 4; ++i) vl.ssize[i] = d.brace.rec.s[i];
        entry(KJ_BRACELIST_MEMNO).yuk = 1;
    }

    qor::cp932::copy_to_field(kj_chukyaku[0].basename, sizeof kj_chukyaku[0].basename, "CB1");
    entry(KJ_CHUKYAKU_MEMNO).yuk = 1;
    qor::cp932::copy_to_field(kj_tugitelist[0].name, kJointNameWidth, "J1");
    entry(KJ_TUGITELIST_MEMNO).yuk = 1;
    return 0;
}

}  // namespace

Counts counts_of(const Description& d)
{
    Counts c{};
    c.x_lines = static_cast<int>(d.x_spans.size()) + 1;
    c.y_lines = static_cast<int>(d.y_spans.size()) + 1;
    c.storeys = static_cast<int>(d.heights.size());
    c.levels = c.storeys + 1;
    c.columns = c.x_lines * c.y_lines * c.storeys;
    const int nx = static_cast<int>(d.x_spans.size()), ny = static_cast<int>(d.y_spans.size());
    c.beams = c.storeys * (nx * c.y_lines + ny * c.x_lines);
    c.braces = c.storeys * static_cast<int>(d.brace_x.size() + d.brace_y.size());
    return c;
}

const Size* find_size(const Masters& m, const std::string& name_cp932)
{
    std::string want = normalise_size_name(trim(name_cp932));
    // ASCII spellings of the shape marks.
    static const std::pair<std::string, std::string> kAliases[] = {{"BOX-", "□-"}, {"P-", "○-"}};
    for (const auto& [ascii, mark] : kAliases)
        if (want.rfind(ascii, 0) == 0) want = mark + want.substr(ascii.size());
    // A square tube may be named by its side and thickness alone.
    for (const Size& s : m.catalogue) {
        if (s.name == want) return &s;
        if (s.shape == Shape::box) {
            const std::string shortname = "□-" + fmt(s.rec.s[0] / 10.0) + "x" + fmt(s.rec.s[2] / 10.0);
            if (shortname == want) return &s;
        }
    }
    // Numbers written differently ("5" for "5.0"): compare the values.
    const auto dash = want.find('-');
    if (dash == std::string::npos) return nullptr;
    const std::string prefix = want.substr(0, dash);
    std::vector<double> v;
    for (const std::string& f : split(want.substr(dash + 1), 'x')) {
        double d = 0;
        if (!number(f, d)) return nullptr;
        v.push_back(d);
    }
    for (const Size& s : m.catalogue) {
        if (s.name.compare(0, prefix.size() + 1, prefix + "-") != 0) continue;
        std::vector<double> w;
        for (const std::string& f : split(s.name.substr(prefix.size() + 1), 'x')) {
            double d = 0;
            number(f, d);
            w.push_back(d);
        }
        if (w.size() == v.size() && std::equal(w.begin(), w.end(), v.begin(), [](double a, double b) {
                return tenths(a) == tenths(b);
            }))
            return &s;
    }
    return nullptr;
}

int load_masters(const std::string& dir, Masters& m, std::string& err)
{
    m = Masters{};
    if (load_kinds(dir, m, err) != 0) return 1;
    for (const SizeSource& s : kSizeSources)
        if (load_sizes(dir, s, m, err) != 0) return 1;
    if (load_grades(dir, m, err) != 0 || load_relations(dir, m, err) != 0 || load_bolts(dir, m, err) != 0 ||
        load_inis(dir, m, err) != 0)
        return 1;
    if (load_bases(dir, m, err) != 0) return 1;
    // Every file the registry names is one the sources fill.
    for (const T_kzm_touroku& k : m.kinds) {
        if (k.sizeFileNo < 0 || m.sizes.count(k.sizeFileNo) || m.bases.count(k.sizeFileNo)) continue;
        err = dir + "steel_kinds.csv: kind " + std::to_string(k.naibu) + " names file " + std::to_string(k.sizeFileNo) +
              ", which no source fills";
        return 1;
    }
    if (m.bases.empty()) {
        err = dir + "bolts.csv: the registry needs at least one ready-made item";
        return 1;
    }
    return 0;
}

int read_ini(const std::string& path, Ini& ini, std::string& err)
{
    ini = Ini{};
    ini.path = path;
    std::string text;
    if (qor::file::read_all(path, text) != 0) {
        err = path + ": cannot be read";
        return 1;
    }
    std::string section;
    int line = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        const std::string raw = trim(qor::cp932::from_utf8(text.substr(pos, nl - pos)));
        pos = nl + 1;
        ++line;
        if (raw.empty() || raw[0] == ';' || raw[0] == '#') continue;
        if (raw.front() == '[') {
            if (raw.back() != ']') {
                err = at_line(path, line, "a section line ends with ']'");
                return 1;
            }
            section = trim(raw.substr(1, raw.size() - 2));
            if (!kKeys.count(section)) {
                err = at_line(path, line, "unknown section [" + qor::cp932::to_utf8(section) + "]");
                return 1;
            }
            continue;
        }
        const auto eq = raw.find('=');
        if (eq == std::string::npos || section.empty()) {
            err = at_line(path, line, "expected 'key = value' inside a section");
            return 1;
        }
        const std::string key = trim(raw.substr(0, eq));
        if (!kKeys.at(section).count(key)) {
            err = at_line(path, line, "unknown key '" + qor::cp932::to_utf8(key) + "' in [" + section + "]");
            return 1;
        }
        IniValue& v = ini.sections[section][key];
        if (v.line != 0) {
            err = at_line(path, line, "'" + key + "' given twice (first on line " + std::to_string(v.line) + ")");
            return 1;
        }
        v.value = trim(raw.substr(eq + 1));
        v.line = line;
    }
    return 0;
}

std::string master_src_of(const Ini& ini)
{
    const std::string dir = qor::path::with_sep(qor::path::dirname(ini.path));
    const IniValue* v = value(ini, "job", "master_src");
    const std::string rel = v && !v->value.empty() ? v->value : std::string("../../master-src");
    return qor::path::with_sep(rel.front() == '/' ? rel : dir + rel);
}

int parse_description(const Ini& ini, const Masters& m, Description& d, std::string& err)
{
    d = Description{};
    const IniValue* v = nullptr;
    if (required(ini, "job", "name", v, err) != 0) return 1;
    d.name = v->value;
    const bool plain = !d.name.empty() && d.name.size() <= 32 &&
                       std::all_of(d.name.begin(), d.name.end(), [](char ch) {
                           return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-';
                       });
    if (!plain) {
        err = at_line(ini.path, v->line, "name: up to 32 letters, digits, '_' or '-'");
        return 1;
    }
    if ((v = value(ini, "job", "title"))) d.title = v->value;
    if ((v = value(ini, "job", "code"))) d.code = v->value;

    const bool frame = ini.sections.count("frame") != 0;
    if (frame && (ini.sections.count("grid") || ini.sections.count("storeys"))) {
        err = ini.path + ": give either [frame] or [grid] and [storeys], not both";
        return 1;
    }
    if (frame) {
        int nx = 0, ny = 0, nz = 0;
        if (frame_value(ini, "nx", kMaxBays, nx, err) || frame_value(ini, "ny", kMaxBays, ny, err) ||
            frame_value(ini, "nz", kMaxStoreys, nz, err))
            return 1;
        std::vector<double> one;
        for (const char* key : {"x_span", "y_span", "height"}) {
            if (required(ini, "frame", key, v, err) != 0 || lengths(ini, *v, key, one, err) != 0) return 1;
            if (one.size() != 1) {
                err = at_line(ini.path, v->line, std::string(key) + ": one length");
                return 1;
            }
            const std::string k = key;
            std::vector<double>& out = k == "x_span" ? d.x_spans : k == "y_span" ? d.y_spans : d.heights;
            out.assign(static_cast<std::size_t>(k == "x_span" ? nx : k == "y_span" ? ny : nz), one[0]);
        }
    } else {
        if (required(ini, "grid", "x_spans", v, err) || lengths(ini, *v, "x_spans", d.x_spans, err)) return 1;
        if (d.x_spans.size() > kMaxBays) {
            err = at_line(ini.path, v->line, "x_spans: at most " + std::to_string(kMaxBays) + " bays");
            return 1;
        }
        if (required(ini, "grid", "y_spans", v, err) || lengths(ini, *v, "y_spans", d.y_spans, err)) return 1;
        if (d.y_spans.size() > kMaxBays) {
            err = at_line(ini.path, v->line, "y_spans: at most " + std::to_string(kMaxBays) + " bays");
            return 1;
        }
        v = value(ini, "storeys", "heights");
        if (!v || v->value.empty()) {
            err = v ? at_line(ini.path, v->line, "heights: no storeys") : ini.path + ": [storeys] heights is missing";
            return 1;
        }
        if (lengths(ini, *v, "heights", d.heights, err) != 0) return 1;
        if (d.heights.size() > kMaxStoreys) {
            err = at_line(ini.path, v->line, "heights: at most " + std::to_string(kMaxStoreys) + " storeys");
            return 1;
        }
    }

    if (member(ini, m, "column", d.column, err) || member(ini, m, "beam", d.beam, err)) return 1;
    if (value(ini, "members", "brace")) {
        if (member(ini, m, "brace", d.brace, err) != 0) return 1;
        d.has_brace = true;
    }
    if (bays(ini, "x", static_cast<int>(d.x_spans.size()), d.brace_x, err) ||
        bays(ini, "y", static_cast<int>(d.y_spans.size()), d.brace_y, err))
        return 1;
    if ((!d.brace_x.empty() || !d.brace_y.empty()) && !d.has_brace) {
        err = ini.path + ": braced bays need [members] brace";
        return 1;
    }
    return 0;
}

int write_output(const Masters& m, const Description& d, const std::string& out_dir, std::string& err)
{
    const std::string out = qor::path::with_sep(out_dir);
    const std::string master = out + "master/", system = out + "system/", job = out + "job/" + d.name + "/";
    for (const std::string& f : {master, system + "3D/", system + "Gfont/", system + "ini/", job}) {
        if (qor::folder::make_all(f) != 0) {
            err = f + ": cannot be created";
            return 1;
        }
    }
    qor::reset_all();
    qor::env::set("QOR_HOME", out);
    qor::env::set("QOR_MASTER", master);
    qor::env::set("QOR_MASTER_ROOT", out);
    qor::env::set("QOR_SYSTEM", system);
    qor::env::set("QOR_WKINP", job);
    qor_initworkpath();

    // The file layer ends a run it cannot go on with by a stop: inside this
    // scope the stop unwinds to here and becomes a refusal.
    int rc = 1;
    {
        qor::EngineScope scope;
        auto body = [&]() -> int {
            if (!fil_name.assign_zero(QOR_FIL_NAME_COUNT)) {
                err = "file_name.dat: no memory";
                return 1;
            }
            name_files();
            if (write_bytes(master + "file_name.dat", fil_name.bytes(), fil_name.size_bytes(), err) != 0) return 1;
            if (qor_filname(0, master.c_str()) != 0) {
                err = master + "file_name.dat: cannot be read back";
                return 1;
            }
            if (write_masters(m, master, system, err) != 0) return 1;
            bool inis_ok = true;
            for (const auto& [name, text] : m.inis)
                if (inis_ok && write_bytes(system + "ini/" + name, text.data(), text.size(), err) != 0) inis_ok = false;
            if (!inis_ok) return 1;

            // Management tables of the job, empty, then the counts of what is written.
            for (int k : {1, 3, 4, 7}) qor_filkanri(3, k, 0);
            if (fill_job(m, d, err) != 0) return 1;

            // Every input file of the catalogue; those not filled are empty.
            int count = 0;
            const QorInpFile* inp = qor_inp_catalog_entries(count);
            bool ok = true;
            for (int i = 0; i < count && ok; ++i) {
                const QorInpFile& e = inp[i];
                const std::string folder = e.fno == KJ_MEN_COL_FILNO ? system + "3D/" : job;
                const std::string path = folder + std::string(qor_fil_name(e.fno));
                if (!e.array) continue;
                const int yuk = inp_kanri[static_cast<std::size_t>(e.memno)].yuk;
                if (e.fno == KJ_YOUSETSU_FILNO || e.fno == KJ_YOUSETSU_PAGE_FILNO) {
                    // Installation tables the file layer never writes whole.
                    const std::size_t n = std::min<std::size_t>(e.array->size(), static_cast<std::size_t>(yuk));
                    ok = write_bytes(path, e.array->bytes(), n * e.array->rec_size(), err) == 0;
                    continue;
                }
                const std::size_t need = static_cast<std::size_t>(yuk);
                if (e.array->size() < need && !e.array->assign_zero(need)) {
                    err = std::string(e.array->name()) + ": no memory";
                    ok = false;
                    return 1;
                }
                if (qor_filinp(e.fno, 22, -1) != 0) {
                    err = path + ": cannot be written";
                    ok = false;
                }
            }
            // The estimate files, empty: their in-place writes need the file.
            const QorSekFile* sek = qor_sek_catalog_entries(count);
            for (int i = 0; i < count && ok; ++i)
                ok = write_bytes(job + std::string(qor_fil_name(sek[i].fno)), nullptr, 0, err) == 0;
            if (!ok) return 1;
            if (write_kanri(1, 2, master, err) || write_kanri(3, 4, master, err) || write_kanri(4, 5, master, err) ||
                write_kanri(7, 6, master, err))
                return 1;
            return 0;
        };
        try {
            rc = body();
        } catch (const qor::StopRequest& stop) {
            err = "the file layer stopped the run (code " + std::to_string(stop.code) + "); see the error list";
            rc = 1;
        }
    }
    qor::reset_all();
    return rc;
}

int run(const std::string& ini_path, const std::string& out, const std::string& masters, std::string& err)
{
    Ini ini;
    if (read_ini(ini_path, ini, err) != 0) return 1;
    Masters m;
    if (load_masters(masters.empty() ? master_src_of(ini) : qor::path::with_sep(masters), m, err) != 0) return 1;
    Description d;
    if (parse_description(ini, m, d, err) != 0) return 1;
    return write_output(m, d, out, err);
}

}  // namespace jobgen
