#include "platform/window.h"

#include "platform/cp932.h"
#include "platform/stable_sort.h"

#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace qor::window {

namespace {

constexpr std::string_view kPrefix = "window.";

// "window.<pid>.<class>": the channel name of a window endpoint.
std::string channel_name(int pid, std::string_view class_name)
{
    return std::string(kPrefix) + std::to_string(pid) + "." + std::string(class_name);
}

// True when a socket is bound at the path: a datagram connect reaches only a live one.
bool listening(const std::string& os_path)
{
    sockaddr_un addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (os_path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, os_path.data(), os_path.size());
    int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

Endpoint::Endpoint(std::string_view class_name)
{
    if (class_name.empty() || cp932::find_char(class_name, '/') != std::string_view::npos) return;
    listener_ = std::make_unique<debug_channel::Listener>(channel_name(static_cast<int>(::getpid()), class_name));
}

bool Endpoint::receive(std::string& message, int timeout_ms)
{
    return ok() && listener_->receive(message, timeout_ms);
}

std::vector<Info> list(int pid)
{
    // The folder and the file-name prefix of every endpoint, from the channel naming.
    const std::string probe = debug_channel::socket_path(kPrefix);  // UTF-8 ".../<prefix>window..sock"
    const std::string suffix = ".sock";
    const std::string head = probe.substr(0, probe.size() - suffix.size());
    const std::size_t slash = head.rfind('/');
    const std::string dir = head.substr(0, slash + 1);
    const std::string start = head.substr(slash + 1);

    struct Found {
        Info info;
        std::int64_t when;
    };
    std::vector<Found> found;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return {};
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (!name.starts_with(start) || !name.ends_with(suffix)) continue;
        std::string rest = name.substr(start.size(), name.size() - start.size() - suffix.size());
        const std::size_t dot = rest.find('.');
        if (dot == 0 || dot == std::string::npos || dot + 1 >= rest.size()) continue;
        if (!std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(dot),
                         [](char c) { return c >= '0' && c <= '9'; }) ||
            dot > 9) {
            continue;
        }
        const int owner = std::stoi(rest.substr(0, dot));
        if (pid > 0 && owner != pid) continue;
        const std::string full = dir + name;
        struct stat st;
        if (::lstat(full.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) || !listening(full)) continue;
        const std::int64_t when = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        found.push_back({{owner, cp932::from_utf8(rest.substr(dot + 1))}, when});
    }
    ::closedir(d);
    qor::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.when != b.when) return a.when > b.when ? -1 : 1;
        if (a.info.pid != b.info.pid) return a.info.pid < b.info.pid ? -1 : 1;
        return a.info.class_name.compare(b.info.class_name);
    });
    std::vector<Info> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(std::move(f.info));
    return out;
}

bool post(const Info& window, std::string_view message)
{
    if (window.pid <= 0 || window.class_name.empty()) return false;
    return debug_channel::send(channel_name(window.pid, window.class_name), message);
}

}  // namespace qor::window
