// Helpers shared by every test executable.
#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace qortest {

// A cp932 text that prints readably (as UTF-8, plus its bytes) in failures:
//   EXPECT_EQ(Sjis(got), Sjis("柱"));
struct Sjis {
    std::string bytes;
    Sjis(std::string_view s) : bytes(s) {}  // NOLINT: implicit on purpose
    Sjis(const char* s) : bytes(s) {}       // NOLINT
    friend bool operator==(const Sjis& a, const Sjis& b) { return a.bytes == b.bytes; }
};
void PrintTo(const Sjis& s, std::ostream* os);

// A fresh folder under the system temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    // The folder (UTF-8 == cp932 for the ASCII names we use), ending with '/'.
    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + std::string(name); }

private:
    std::string path_;
};

// Sets (or unsets, with nullopt) an environment variable and restores it.
class EnvGuard {
public:
    EnvGuard(std::string name, std::optional<std::string> value);
    ~EnvGuard();
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// File helpers for fixtures (raw bytes, no conversion).
void write_bytes(const std::string& path, std::string_view bytes);
std::string read_bytes(const std::string& path);
bool file_exists(const std::string& path);

// Captures what is written to stdout (fd 1) while alive.
class CaptureStdout {
public:
    CaptureStdout();
    ~CaptureStdout();
    CaptureStdout(const CaptureStdout&) = delete;
    CaptureStdout& operator=(const CaptureStdout&) = delete;
    // Stops capturing (once) and returns everything captured.
    std::string finish();

private:
    int saved_ = -1;
    std::string file_;
    bool done_ = false;
    std::string text_;
};

// Limits the size of files this process writes while alive, so that a write
// fails as on a full disk (also for root); SIGXFSZ is ignored meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    struct sigaction old_sa_ {};
};

// Watches a call that must not wait on a FIFO: should the call still be
// running after `seconds`, the FIFO is opened from this side so that an open
// waiting for a writer returns, and the watch reports that it had to.
//   FifoWatch watch(fifo);
//   EXPECT_FALSE(f.Open(fifo, CFile::modeRead));
//   EXPECT_FALSE(watch.blocked());
class FifoWatch {
public:
    explicit FifoWatch(std::string fifo, int seconds = 5);
    ~FifoWatch();
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;
    // Ends the watch; true when the call had to be released.
    bool blocked();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Path of a helper program built from tests/<folder>/programs/<name>.cpp.
std::string helper_program(std::string_view folder, std::string_view name);

}  // namespace qortest
