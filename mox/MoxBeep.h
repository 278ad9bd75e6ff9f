// Warning sounds by kind. The sound itself is played by a player that the
// program installs (the GUI rings its toolkit's bell); without one the
// terminal bell rings when standard error is a terminal.
#pragma once

// The system sounds of MessageBeep.
constexpr unsigned kMoxIconError = 0x10;
constexpr unsigned kMoxIconQuestion = 0x20;
constexpr unsigned kMoxIconWarning = 0x30;
constexpr unsigned kMoxIconInformation = 0x40;

// One sound: a system sound (`system`, `icon`) or a tone of `hertz` lasting
// `milliseconds`.
struct MoxSound {
    bool system = false;
    unsigned icon = 0;
    int hertz = 0;
    int milliseconds = 0;
};

// Plays a sound; non-zero when it was played.
using MoxSoundPlayer = int (*)(const MoxSound& sound);

// Installs the player (null restores the terminal bell); returns the old one.
MoxSoundPlayer MoxSetSoundPlayer(MoxSoundPlayer player);

// The sound of a kind: with `useMessageBeep` the system sound (1 error,
// 2 warning, 3 question, else information), otherwise a tone of 50 ms (1 400 Hz,
// 2 500 Hz, 3 600 Hz, 4 700 Hz, else 1000 Hz).
MoxSound MoxBeepSound(bool useMessageBeep, int kind);

// Plays MoxBeepSound(useMessageBeep, kind); the player's result.
int MoxBeep(bool useMessageBeep, int kind);
