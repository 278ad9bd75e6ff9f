// Debug output channels (the Windows mailslots "qor_debug" and "mox_console"):
// one AF_UNIX datagram socket per name under $XDG_RUNTIME_DIR (or /tmp).
// A send without a listener is dropped silently and never blocks.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qor::debug_channel {

// The socket path of a channel name.
std::string socket_path(std::string_view name);

// Sends one message (the bytes as given). Returns false when nobody listens.
bool send(std::string_view name, std::string_view message) noexcept;

// A listener: binds the channel's socket; removed again on destruction.
class Listener {
public:
    explicit Listener(std::string_view name);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    bool ok() const { return fd_ >= 0; }
    // Waits up to timeout_ms for one message; false on timeout.
    bool receive(std::string& message, int timeout_ms);

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace qor::debug_channel
