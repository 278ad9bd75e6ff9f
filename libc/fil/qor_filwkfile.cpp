// qor_filwkfile: line-by-line access to the job's work text files (lists,
// CSV files, text logs such as WKLIST.CSV) on two channels, each holding at
// most one open file between calls.
//
// mode % 10 is the operation: 0 open for reading, 1 create or empty and open
// for writing, 2 read a line, 3 write a line, 4 close, 5 test existence,
// 6 to 9 nothing. Modes 10 to 19 use channel 2, all others channel 1. From
// mode 100 on, `buf` is a full path, below it a name in the job folder.
//
// Lines are written with LF; reading accepts LF and CRLF and removes the line
// end only: a last line without one keeps all its characters, and a line
// longer than the buffer comes back in pieces, the line end going with the
// last. Opening a channel that still holds a file closes that file first.
// Reading, writing or closing a channel that holds no file gives -1, 1 and
// 0; a failed write or close gives 1.
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/path.h"
#include "platform/reset.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kPathMax = 259;

std::FILE* channels[2] = {nullptr, nullptr};

const bool registered = qor::register_reset([] {
    for (auto& fp : channels) {
        if (fp) std::fclose(fp);
        fp = nullptr;
    }
});

// Closes the channel's file; false when the close failed (data not written).
bool close_channel(std::FILE*& fp)
{
    if (!fp) return true;
    const bool ok = std::fclose(fp) == 0;
    fp = nullptr;
    return ok;
}

int run(int mode, char* buf, int size)
{
    const int op = mode % 10;
    const int ch = mode / 10 == 1 ? 1 : 0;
    std::FILE*& fp = channels[ch];
    const bool detail = QOR_DB_CHK(3);

    std::string path;
    bool path_ok = true;
    if (op == 0 || op == 1 || op == 5) {
        path = mode < 100 ? qor_wkinp_path + buf : std::string(buf);
        path_ok = path.size() <= kPathMax;
        if (detail) qor_printf(op == 1 ? 2 : 1, __FILE__, __LINE__, "fname[%s]\n", path.c_str());
    }

    switch (op) {
    case 0:
    case 1: {
        close_channel(fp);
        if (path_ok) fp = std::fopen(qor::path::resolve(qor::path::normalize(path)).c_str(), op == 0 ? "r" : "w");
        if (!fp) {
            qor_error(ch == 1 ? "qor_filwkinp 2open err" : "qor_filwkinp open err", buf, op);
            if (op == 1) qor_printf(2, __FILE__, __LINE__, "open ERROR(%s)\n", path.c_str());
            return 1;
        }
        return 0;
    }
    case 2: {
        if (!fp || size < 2 || !std::fgets(buf, size, fp)) return -1;
        std::size_t len = std::strlen(buf);
        bool line_end = len > 0 && buf[len - 1] == '\n';
        if (line_end) {
            buf[--len] = '\0';
        } else if (len + 1 == static_cast<std::size_t>(size)) {
            // A piece that filled the buffer: a line end right behind it
            // belongs to it (no empty line follows).
            const int c = std::fgetc(fp);
            if (c == '\n') line_end = true;
            else if (c != EOF) std::ungetc(c, fp);
        }
        if (line_end && len > 0 && buf[len - 1] == '\r') buf[--len] = '\0';
        return 0;
    }
    case 3:
        if (!fp) return 1;
        return std::fputs(buf, fp) < 0 || std::fputc('\n', fp) == EOF ? 1 : 0;
    case 4:
        return close_channel(fp) ? 0 : 1;
    case 5:
        return path_ok && qor::path::exists(path) ? 0 : 1;
    default:
        return 0;
    }
}

}  // namespace

int qor_filwkfile(int mode, char* buf, int size)
{
    QOR_DB_IN;
    (void)registered;
    if (QOR_DB_CHK(3)) {
        qor_printf(1, __FILE__, __LINE__, "i2[%d]: ", mode / 10 == 1 ? 1 : 0);
        qor_printf(1, __FILE__, __LINE__, "mode(%d), buf:[%s]\n", mode, buf ? buf : "");
    }
    const int ret = run(mode, buf, size);
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "funcret(%d)\n", ret);
    QOR_DB_OUT;
    return ret;
}
