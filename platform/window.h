// Top-level windows of other programs, as far as programs of this system
// reach them without a GUI toolkit: each program's top-level window that
// takes messages from others (the viewers, the drawing tool) owns an endpoint,
// an AF_UNIX datagram socket under the runtime folder named after the process
// and its window class (debug_channel's folder and naming). Finding a window
// of a process, asking it to close or to come to the front are messages to it;
// a missing endpoint is "no such window".
#pragma once

#include "platform/debug_channel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qor::window {

// The messages a window endpoint understands.
inline constexpr std::string_view kClose = "WM_CLOSE";       // close the window (and end its program)
inline constexpr std::string_view kActivate = "ACTIVATE";    // show it normally and bring it to the front

struct Info {
    int pid = 0;
    std::string class_name;  // cp932
};

// The endpoint of one of this process's top-level windows, registered while
// the object lives. A class name holding '/' cannot be registered (ok() false).
class Endpoint {
public:
    explicit Endpoint(std::string_view class_name);
    Endpoint(const Endpoint&) = delete;
    Endpoint& operator=(const Endpoint&) = delete;

    bool ok() const { return listener_ && listener_->ok(); }
    // Waits up to timeout_ms for one message; false on timeout.
    bool receive(std::string& message, int timeout_ms);

private:
    std::unique_ptr<debug_channel::Listener> listener_;
};

// The windows whose endpoint someone still listens on, of one process when
// pid > 0, else of every process; the most recently registered first (the
// top of the Z order as far as it is known here), ties by process and class.
std::vector<Info> list(int pid = 0);

// Sends a message to a window; false when it has no live endpoint.
bool post(const Info& window, std::string_view message);

}  // namespace qor::window
