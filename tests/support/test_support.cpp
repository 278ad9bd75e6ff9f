#include "tests/support/test_support.h"

#include "platform/cp932.h"
#include "platform/reset.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <mutex>
#include <sstream>
#include <thread>

namespace qortest {

void PrintTo(const Sjis& s, std::ostream* os)
{
    *os << '"' << qor::cp932::to_utf8(s.bytes) << "\" [";
    for (std::size_t i = 0; i < s.bytes.size(); ++i) {
        if (i) *os << ' ';
        *os << std::hex << std::setw(2) << std::setfill('0')
            << static_cast<int>(static_cast<unsigned char>(s.bytes[i])) << std::dec;
    }
    *os << ']';
}

TempDir::TempDir()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "qortest-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl + "/";
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

EnvGuard::EnvGuard(std::string name, std::optional<std::string> value) : name_(std::move(name))
{
    if (const char* v = std::getenv(name_.c_str())) old_ = v;
    if (value) {
        ::setenv(name_.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

EnvGuard::~EnvGuard()
{
    if (old_) {
        ::setenv(name_.c_str(), old_->c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

void write_bytes(const std::string& path, std::string_view bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_bytes(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

bool file_exists(const std::string& path)
{
    return std::filesystem::exists(path);
}

CaptureStdout::CaptureStdout()
{
    std::fflush(stdout);
    char tmpl[] = "/tmp/qortest-out-XXXXXX";
    int fd = ::mkstemp(tmpl);
    if (fd < 0) throw std::runtime_error("mkstemp failed");
    file_ = tmpl;
    saved_ = ::dup(1);
    ::dup2(fd, 1);
    ::close(fd);
}

std::string CaptureStdout::finish()
{
    if (!done_) {
        std::fflush(stdout);
        ::dup2(saved_, 1);
        ::close(saved_);
        text_ = read_bytes(file_);
        ::unlink(file_.c_str());
        done_ = true;
    }
    return text_;
}

CaptureStdout::~CaptureStdout()
{
    finish();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    struct sigaction ign {};
    ign.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ign, &old_sa_);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lim = old_;
    lim.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lim);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::sigaction(SIGXFSZ, &old_sa_, nullptr);
}

struct FifoWatch::State {
    std::string fifo;
    std::mutex lock;
    std::condition_variable wake;
    bool done = false;
    bool released = false;
    int fd = -1;
    std::thread watcher;
};

FifoWatch::FifoWatch(std::string fifo, int seconds) : state_(std::make_unique<State>())
{
    state_->fifo = std::move(fifo);
    State* st = state_.get();
    st->watcher = std::thread([st, seconds] {
        std::unique_lock<std::mutex> hold(st->lock);
        if (st->wake.wait_for(hold, std::chrono::seconds(seconds), [st] { return st->done; })) return;
        // Opening for reading and writing never waits, and counts as the
        // writer a waiting open needs.
        st->fd = ::open(st->fifo.c_str(), O_RDWR | O_CLOEXEC);
        st->released = true;
    });
}

FifoWatch::~FifoWatch() { blocked(); }

bool FifoWatch::blocked()
{
    State* st = state_.get();
    {
        std::lock_guard<std::mutex> hold(st->lock);
        st->done = true;
    }
    st->wake.notify_all();
    if (st->watcher.joinable()) st->watcher.join();
    if (st->fd >= 0) {
        ::close(st->fd);
        st->fd = -1;
    }
    return st->released;
}

std::string helper_program(std::string_view folder, std::string_view name)
{
    const char* dir = std::getenv("QOR_TEST_HELPERS");
    std::string base = dir ? std::string(dir) : std::string(".");
    return base + "/" + std::string(folder) + "_" + std::string(name);
}

namespace {
// Every test starts from clean process-global state.
class ResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { qor::reset_all(); }
};
}  // namespace

}  // namespace qortest

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new qortest::ResetListener);
    return RUN_ALL_TESTS();
}
