// qor_read_trace_control: reads the trace control file tenvik.trc.
//
// The file lies in the home folder. Its existence is the switch that enables
// trace detail; a line containing "nolibc" or "nofilename" sets a flag.
#include "libc/db/qor_db.h"

#include "libc/etc/qor_etc.h"
#include "platform/cp932.h"
#include "platform/file.h"
#include "platform/path.h"

#include <string_view>

// Returns 0 when tenvik.trc does not exist, else 1 (also when it cannot be
// read; the flags then stay as they were). A line (1023 bytes read at most)
// containing "nolibc" sets *nolibc to 1; otherwise one containing
// "nofilename" sets *nofilename to 1.
int qor_read_trace_control(std::int16_t* nolibc, std::int16_t* nofilename)
{
    const std::string path = qor_gethomepath("tenvik.trc");
    if (path.empty() || !qor::path::exists(path)) return 0;
    std::string content;
    if (qor::file::read_all(path, content) != 0) return 1;

    std::string_view rest(content);
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        const std::string line = qor::cp932::cut(rest.substr(0, nl), 1023);
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        if (qor::cp932::find(line, "nolibc") != std::string_view::npos) {
            if (nolibc) *nolibc = 1;
        } else if (qor::cp932::find(line, "nofilename") != std::string_view::npos) {
            if (nofilename) *nofilename = 1;
        }
    }
    return 1;
}
