#include "mox/MoxBeep.h"

#include "platform/terminal.h"

#include <atomic>
#include <cstdio>

namespace {

// Length of every tone.
constexpr int kToneMs = 50;

int terminal_bell(const MoxSound&)
{
    if (!qor::terminal::is_terminal(stderr)) return 0;
    const bool rang = qor::terminal::write(stderr, "\a");
    return std::fflush(stderr) == 0 && rang ? 1 : 0;
}

std::atomic<MoxSoundPlayer> g_player{nullptr};

}  // namespace

MoxSoundPlayer MoxSetSoundPlayer(MoxSoundPlayer player) { return g_player.exchange(player); }

MoxSound MoxBeepSound(bool useMessageBeep, int kind)
{
    MoxSound s;
    if (useMessageBeep) {
        s.system = true;
        switch (kind) {
        case 1: s.icon = kMoxIconError; break;
        case 2: s.icon = kMoxIconWarning; break;
        case 3: s.icon = kMoxIconQuestion; break;
        default: s.icon = kMoxIconInformation; break;
        }
        return s;
    }
    s.milliseconds = kToneMs;
    switch (kind) {
    case 1: s.hertz = 400; break;
    case 2: s.hertz = 500; break;
    case 3: s.hertz = 600; break;
    case 4: s.hertz = 700; break;
    default: s.hertz = 1000; break;
    }
    return s;
}

int MoxBeep(bool useMessageBeep, int kind)
{
    MoxSoundPlayer player = g_player.load();
    return (player ? player : terminal_bell)(MoxBeepSound(useMessageBeep, kind));
}
