// The one place where zx routines write to the standard output (a line on a
// limit or a degenerate input). Not for use outside geometry/.
#pragma once

namespace zx_detail {

// Writes text (cp932, with its own line feed) to the standard output.
void print_line(const char* text);

}  // namespace zx_detail
