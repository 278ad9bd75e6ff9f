#include "platform/terminal.h"

#include "platform/cp932.h"

#include <unistd.h>

#include <string>

namespace qor::terminal {

bool write(std::FILE* stream, std::string_view cp932_text)
{
    if (!stream) return false;
    if (cp932_text.empty()) return true;
    int fd = ::fileno(stream);
    if (fd >= 0 && ::isatty(fd)) {
        std::string utf8 = cp932::to_utf8(cp932_text);
        return std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size();
    }
    return std::fwrite(cp932_text.data(), 1, cp932_text.size(), stream) == cp932_text.size();
}

bool is_terminal(std::FILE* stream)
{
    if (!stream) return false;
    int fd = ::fileno(stream);
    return fd >= 0 && ::isatty(fd);
}

}  // namespace qor::terminal
