#include "platform/host.h"

#include "platform/cp932.h"

#include <climits>
#include <unistd.h>

namespace qor::host {

std::string computer_name_of(std::string_view host_name)
{
    std::size_t dot = host_name.find('.');
    return cp932::to_upper_ascii(cp932::from_utf8(host_name.substr(0, dot)));
}

std::string computer_name()
{
    char buf[HOST_NAME_MAX + 1] = {};
    if (::gethostname(buf, sizeof buf - 1) != 0) return std::string();
    return computer_name_of(buf);
}

}  // namespace qor::host
