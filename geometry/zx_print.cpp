#include "geometry/zx_print.h"

#include <cstdio>

#include "platform/terminal.h"

namespace zx_detail {

void print_line(const char* text)
{
    qor::terminal::write(stdout, text);
}

}  // namespace zx_detail
