// The sample-job generator: reads our master-data sources (data/master-src)
// and a job description (data/jobs/<name>/job.ini) and writes a master
// folder and a job folder through the batch library's file layer, so that
// every console program and Kestrin have data to run on. The same sources
// always give the same bytes: nothing depends on the time or the machine.
//
// Output of run(ini, out):
//   out/master/           the master folder: file_name.dat, the master
//                         management file, the steel registry with its size
//                         and base files, the standards, every other master
//                         of the catalogue present and empty, and the
//                         reference copies of management files 2 to 6
//   out/system/           the system folder: its masters present and empty,
//                         the INI files read at start in ini/
//   out/job/<name>/       the job folder: management files 2 to 6 and every
//                         input file of the catalogue
// Texts are UTF-8 in the sources and cp932 in the records.
#pragma once

#include "inc/records/T_kzm_base.h"
#include "inc/records/T_kzm_size.h"
#include "inc/records/T_kzm_touroku.h"
#include "inc/records/T_mas_HTBtan.h"
#include "inc/records/T_mas_kikaku.h"
#include "inc/records/T_mas_relation.h"

#include <map>
#include <string>
#include <vector>

namespace jobgen {

// Shapes of the sizes the job lists may name.
enum class Shape { h, box, pipe, plate, bolt, angle, channel };

// One size of a size master: its registry number, shape, size record and
// the name a description uses for it (cp932, "H-400x200x8x13").
struct Size {
    int kind = 0;
    Shape shape = Shape::h;
    T_kzm_size rec{};
    std::string name;
};

// The masters read from the sources.
struct Masters {
    std::vector<T_kzm_touroku> kinds;                // record n - 1 is registry number n
    std::map<int, std::vector<T_kzm_size>> sizes;    // by size file number
    std::map<int, std::vector<T_kzm_base>> bases;    // by base file number
    std::vector<T_mas_kikaku> grades;                // record k - 1 is standard number k
    std::vector<T_mas_relation> relations;           // one record per steel group
    std::vector<T_mas_HTBtan> bolt_weights;          // by grade, diameter, length
    std::vector<Size> catalogue;                     // every size, for lookups by name
    std::map<std::string, std::string> inis;         // INI files of the system folder: name -> cp932, CR LF
};

// A job described by its INI file.
struct Description {
    std::string name;   // the job folder's name (ASCII)
    std::string title;  // cp932
    std::string code;   // cp932
    std::vector<double> x_spans, y_spans, heights;  // mm
    Size column, beam, brace;
    bool has_brace = false;
    std::vector<int> brace_x, brace_y;  // braced bays (1-based) of the first Y and X line, every storey
};

// The counts a description gives (also what the read-back expects).
struct Counts {
    int x_lines, y_lines, storeys, levels, columns, beams, braces;
};
Counts counts_of(const Description& d);

// Reads the sources of folder `dir` (ending with '/'). 0, or 1 with the
// file and line in err.
int load_masters(const std::string& dir, Masters& m, std::string& err);

// One description file as read: key = value lines by section, with their
// line numbers (texts cp932).
struct IniValue {
    std::string value;
    int line = 0;
};
struct Ini {
    std::string path;
    std::map<std::string, std::map<std::string, IniValue>> sections;
};
// Reads a description file (UTF-8; ';' and '#' start comment lines). 0, or 1
// with "file:line: message" in err.
int read_ini(const std::string& path, Ini& ini, std::string& err);
// The master-source folder a description names ([job] master_src, relative
// to the description's folder), else "../../master-src/" beside it.
std::string master_src_of(const Ini& ini);
// Turns a read description into a job; sizes are looked up in m. 0, or 1
// with "file:line: message" in err.
int parse_description(const Ini& ini, const Masters& m, Description& d, std::string& err);

// The size a name gives ("H-400x200x8x13", "□-200x200x9" or "BOX-200x9",
// "○-165.2x5.0" or "P-165.2x5", "L-65x65x6", "[-150x75x6.5x10", "PL-9",
// "HTB-M20"; 'x' or '×'), or null.
const Size* find_size(const Masters& m, const std::string& name_cp932);

// Writes the master and job folders under out (ending with '/'). Sets the
// QOR_* folder variables for the file layer and resets the batch library's
// state before and after. 0, or 1 with err.
int write_output(const Masters& m, const Description& d, const std::string& out, std::string& err);

// Everything: sources, description, output. `masters` overrides the
// master-source folder when not empty. 0, or 1 with err; on an error in the
// sources or the description nothing is written.
int run(const std::string& ini, const std::string& out, const std::string& masters, std::string& err);

}  // namespace jobgen
