#include "platform/debug_channel.h"

#include "platform/cp932.h"
#include "platform/env.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qor::debug_channel {

std::string socket_path(std::string_view name)
{
    // The per-user runtime folder; without one, /tmp with the user id in the
    // name so that users of one machine keep their channels apart.
    std::string dir = env::get_or_empty("XDG_RUNTIME_DIR");
    std::string prefix = "tenvik-";
    if (dir.empty()) {
        dir = "/tmp";
        prefix += std::to_string(::getuid()) + "-";
    }
    if (dir.back() != '/') dir += '/';
    return cp932::to_utf8(dir + prefix + std::string(name) + ".sock");
}

namespace {
bool fill_addr(const std::string& p, sockaddr_un& addr)
{
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (p.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, p.data(), p.size());
    return true;
}
}  // namespace

bool send(std::string_view name, std::string_view message) noexcept
{
    try {
        sockaddr_un addr;
        if (!fill_addr(socket_path(name), addr)) return false;
        int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return false;
        ssize_t n = ::sendto(fd, message.data(), message.size(), MSG_NOSIGNAL,
                             reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
        ::close(fd);
        return n >= 0;
    } catch (...) {
        return false;
    }
}

Listener::Listener(std::string_view name) : path_(socket_path(name))
{
    sockaddr_un addr;
    if (!fill_addr(path_, addr)) return;
    fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

Listener::~Listener()
{
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(path_.c_str());
    }
}

bool Listener::receive(std::string& message, int timeout_ms)
{
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    int r = ::poll(&p, 1, timeout_ms);
    if (r <= 0) return false;
    char buf[65536];
    ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n < 0) return false;
    message.assign(buf, static_cast<std::size_t>(n));
    return true;
}

}  // namespace qor::debug_channel
