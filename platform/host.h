// The computer's name as the system shows it.
#pragma once

#include <string>
#include <string_view>

namespace qor::host {

// The computer name: the host name (gethostname) made into a name by
// computer_name_of. An empty text when the host name cannot be read.
std::string computer_name();

// A host name (UTF-8) cut before its first '.', converted to cp932 and
// upper-cased (ASCII letters only): "build-01.example.com" gives "BUILD-01".
std::string computer_name_of(std::string_view host_name);

}  // namespace qor::host
