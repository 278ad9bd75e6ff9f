// Writing the system's cp932 text to the standard streams. A stream whose
// descriptor is a terminal gets UTF-8, so that a person can read it; anything
// else (a file named by -OUT, a pipe, captured output) gets the cp932 bytes
// unchanged, because there the text is data.
#pragma once

#include <cstdio>
#include <string_view>

namespace qor::terminal {

// Writes cp932_text to stream (normally stdout or stderr): converted to UTF-8
// when the stream's descriptor is a terminal at the time of the call, the bytes
// as given otherwise. The test is made on every call, so a stream reopened
// with freopen is handled. The text is assumed to hold whole characters.
// Returns true when every byte was written (the stream is not flushed).
bool write(std::FILE* stream, std::string_view cp932_text);

// True when the stream's descriptor is a terminal now.
bool is_terminal(std::FILE* stream);

}  // namespace qor::terminal
