#include "platform/process.h"

#include "platform/cp932.h"
#include "platform/env.h"
#include "platform/path.h"
#include "platform/signals.h"
#include "platform/stop.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <mutex>
#include <string_view>

namespace qor::process {

namespace {

constexpr std::string_view kExitVar = "QOR_EXIT_FILE=";

// Children that run on without a handle; reaped by later calls so none stays
// a zombie, their exit files removed once they have ended.
struct Detached {
    pid_t pid;
    std::string exit_file;
};
std::mutex g_detached_lock;
std::vector<Detached> g_detached;

void reap_detached()
{
    std::lock_guard<std::mutex> g(g_detached_lock);
    std::erase_if(g_detached, [](const Detached& d) {
        int st = 0;
        if (::waitpid(d.pid, &st, WNOHANG) == 0) return false;  // still running
        if (!d.exit_file.empty()) ::unlink(d.exit_file.c_str());  // reaped, or no longer ours
        return true;
    });
}

void sleep_ms(int ms)
{
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

bool has_separator(std::string_view s)
{
    return cp932::find_char(s, '/') != std::string_view::npos || cp932::find_char(s, '\\') != std::string_view::npos;
}

// A fresh, empty exit file under $TMPDIR (or /tmp); its UTF-8 path, or "" with err set.
std::string make_exit_file(int& err)
{
    std::string dir = path::to_os(env::get_or_empty("TMPDIR"));
    if (dir.empty()) dir = "/tmp";
    if (dir.back() != '/') dir += '/';
    std::string tmpl = dir + "qor-exit-XXXXXX";
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return std::string();
    }
    ::close(fd);
    return tmpl;
}

// The code a child wrote to its exit file: decimal text with an optional
// sign and trailing blanks. False when the file is empty, unreadable or not a number.
bool read_exit_file(const std::string& file, int& code)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[64];
    std::size_t got = 0;
    while (got < sizeof buf - 1) {
        ssize_t n = ::read(fd, buf + got, sizeof buf - 1 - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    buf[got] = '\0';
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(buf, &end, 10);
    if (end == buf || errno != 0 || v < INT_MIN || v > INT_MAX) return false;
    while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n') ++end;
    if (static_cast<std::size_t>(end - buf) != got) return false;
    code = static_cast<int>(v);
    return true;
}

class SpawnSetup {
public:
    SpawnSetup()
    {
        ::posix_spawn_file_actions_init(&actions_);
        ::posix_spawnattr_init(&attr_);
    }
    ~SpawnSetup()
    {
        ::posix_spawn_file_actions_destroy(&actions_);
        ::posix_spawnattr_destroy(&attr_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // Returns 0 or an errno value.
    int prepare(const std::string& os_cwd)
    {
        int rc = 0;
        if (!os_cwd.empty()) rc = ::posix_spawn_file_actions_addchdir_np(&actions_, os_cwd.c_str());
        // Like a Windows child started without inherited handles: only 0, 1 and 2 pass.
        if (rc == 0) rc = ::posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        if (rc == 0) rc = ::posix_spawnattr_setsigmask(&attr_, &none);
        if (rc == 0) rc = ::posix_spawnattr_setsigdefault(&attr_, &all);
        if (rc == 0) rc = ::posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        return rc;
    }

    const posix_spawn_file_actions_t* actions() const { return &actions_; }
    const posix_spawnattr_t* attr() const { return &attr_; }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attr_;
};

std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> out;
    out.reserve(strings.size() + 1);
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

Child Child::launch(const std::vector<std::string>& argv, const Options& options, bool with_exit_file)
{
    Child c;
    reap_detached();
    if (argv.empty() || argv[0].empty()) {
        c.error_ = EINVAL;
        return c;
    }

    const bool search = !has_separator(argv[0]);
    std::string program = search ? cp932::to_utf8(argv[0]) : path::resolve(argv[0]);
    if (!search && program.front() != '/' && !options.cwd.empty()) {
        // The child changes folder before exec; keep the program relative to ours.
        char here[PATH_MAX];
        if (::getcwd(here, sizeof here)) program = std::string(here) + "/" + program;
    }
    std::vector<std::string> args;
    args.reserve(argv.size());
    for (const auto& a : argv) args.push_back(cp932::to_utf8(a));

    std::vector<std::string> envs = env::os_environment();
    std::erase_if(envs, [](const std::string& e) { return e.starts_with(kExitVar); });
    std::string exit_file;
    if (with_exit_file) {
        exit_file = make_exit_file(c.error_);
        if (exit_file.empty()) return c;
        envs.push_back(std::string(kExitVar) + exit_file);
    }
    struct Remove {
        std::string* file;
        ~Remove()
        {
            if (file && !file->empty()) ::unlink(file->c_str());
        }
    } remove_exit_file{&exit_file};

    SpawnSetup setup;
    if (int rc = setup.prepare(options.cwd.empty() ? std::string() : path::resolve(options.cwd)); rc != 0) {
        c.error_ = rc;
        return c;
    }
    std::vector<char*> av = pointers(args);
    std::vector<char*> ev = pointers(envs);

    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = 0;
    int rc = search ? ::posix_spawnp(&pid, program.c_str(), setup.actions(), setup.attr(), av.data(), ev.data())
                    : ::posix_spawn(&pid, program.c_str(), setup.actions(), setup.attr(), av.data(), ev.data());
    if (rc != 0) {
        c.error_ = rc;
        return c;
    }
    c.pid_ = pid;
    c.exit_file_ = std::move(exit_file);
    remove_exit_file.file = nullptr;  // the handle owns it now
    return c;
}

Child::Child(Child&& other) noexcept
    : pid_(other.pid_), error_(other.error_), exit_file_(std::move(other.exit_file_)), done_(std::move(other.done_))
{
    other.pid_ = -1;
    other.exit_file_.clear();
    other.done_.reset();
}

Child& Child::operator=(Child&& other) noexcept
{
    if (this != &other) {
        detach();
        pid_ = other.pid_;
        error_ = other.error_;
        exit_file_ = std::move(other.exit_file_);
        done_ = std::move(other.done_);
        other.pid_ = -1;
        other.exit_file_.clear();
        other.done_.reset();
    }
    return *this;
}

Child::~Child()
{
    detach();
}

// Hands a running child to the reaper; removes the exit file of an ended one.
void Child::detach()
{
    if (pid_ > 0 && !done_) {
        try {
            std::lock_guard<std::mutex> g(g_detached_lock);
            g_detached.push_back({pid_, exit_file_});
        } catch (...) {
            // Out of memory: the child stays unreaped until this process ends.
        }
    } else if (!exit_file_.empty()) {
        ::unlink(exit_file_.c_str());
    }
    pid_ = -1;
    exit_file_.clear();
    done_.reset();
}

Result Child::finish(int st)
{
    Result r;
    r.started = true;
    if (WIFSIGNALED(st)) {
        int sig = WTERMSIG(st);
        r.status = 128 + sig;
        int crash = signals::crash_code(sig);
        r.code = crash != 0 ? crash : -sig;
    } else {
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 0;
        int code = 0;
        r.code = !exit_file_.empty() && read_exit_file(exit_file_, code) && status_agrees(r.status, code) ? code
                                                                                                         : r.status;
    }
    if (!exit_file_.empty()) {
        ::unlink(exit_file_.c_str());
        exit_file_.clear();
    }
    done_ = r;
    return r;
}

std::optional<Result> Child::poll()
{
    if (done_ || pid_ <= 0) return done_;
    int st = 0;
    pid_t got = ::waitpid(pid_, &st, WNOHANG);
    if (got == 0) return std::nullopt;
    if (got < 0) {
        if (errno == EINTR) return std::nullopt;
        // The child was reaped elsewhere (SIGCHLD ignored): its end is unknown.
        Result r;
        r.started = true;
        r.error = errno;
        r.status = r.code = -1;
        done_ = r;
        return done_;
    }
    return finish(st);
}

Result Child::wait()
{
    if (pid_ <= 0) {
        Result r;
        r.error = error_;
        return r;
    }
    if (done_) return *done_;
    int st = 0;
    while (::waitpid(pid_, &st, 0) < 0) {
        if (errno != EINTR) {
            Result r;
            r.started = true;
            r.error = errno;
            r.status = r.code = -1;
            done_ = r;
            return r;
        }
    }
    return finish(st);
}

std::optional<Result> Child::wait_for(int timeout_ms)
{
    // Short steps first so that a quick child costs little, then 10 ms.
    int waited = 0;
    for (int step = 1;; step = step < 10 ? step * 2 : 10) {
        if (auto r = poll()) return r;
        if (pid_ <= 0 || waited >= timeout_ms) return std::nullopt;
        const int ms = std::min(step, timeout_ms - waited);
        sleep_ms(ms);
        waited += ms;
    }
}

Result Child::terminate(int grace_ms)
{
    if (pid_ <= 0) return wait();
    if (auto r = poll()) return *r;
    ::kill(pid_, SIGTERM);
    if (auto r = wait_for(grace_ms)) return *r;
    ::kill(pid_, SIGKILL);
    return wait();
}

Child start(const std::vector<std::string>& argv, const Options& options)
{
    return Child::launch(argv, options, true);
}

Result run(const std::vector<std::string>& argv, const Options& options)
{
    Child c = Child::launch(argv, options, options.wait);
    if (!c.started()) {
        Result r;
        r.error = c.error();
        return r;
    }
    if (!options.wait) {
        Result r;
        r.started = true;
        return r;  // the handle's end hands the child to the reaper
    }
    return c.wait();
}

Result run_shell(const std::string& command_line, const Options& options)
{
    return run({"/bin/sh", "-c", command_line}, options);
}

std::vector<std::string> split_command_line(const std::string& line)
{
    std::vector<std::string> out;
    const std::size_t n = line.size();
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t i = 0;
    for (;;) {
        while (i < n && blank(line[i])) ++i;
        if (i >= n) break;
        std::string word;
        bool quoted = false;
        while (i < n) {
            if (cp932::char_len(line, i) == 2) {
                word.append(line, i, 2);
                i += 2;
                continue;
            }
            char c = line[i];
            if (!quoted && blank(c)) break;
            if (c == '\\') {
                std::size_t k = 0;
                while (i + k < n && line[i + k] == '\\') ++k;
                if (i + k < n && line[i + k] == '"') {
                    word.append(k / 2, '\\');
                    i += k;
                    if (k % 2 == 1) {
                        word += '"';
                        ++i;
                    }
                } else {
                    word.append(k, '\\');
                    i += k;
                }
            } else if (c == '"') {
                if (quoted && i + 1 < n && line[i + 1] == '"') {
                    word += '"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                word += c;
                ++i;
            }
        }
        out.push_back(std::move(word));
    }
    return out;
}

}  // namespace qor::process

namespace qor::process {

std::string quote_command_line(const std::vector<std::string>& words)
{
    std::string line;
    for (const std::string& w : words) {
        if (!line.empty()) line += ' ';
        const bool quote = w.empty() || cp932::find_char(w, ' ') != std::string::npos ||
                           cp932::find_char(w, '\t') != std::string::npos ||
                           cp932::find_char(w, '"') != std::string::npos;
        if (!quote) {
            line += w;
            continue;
        }
        line += '"';
        std::size_t i = 0;
        while (i < w.size()) {
            if (cp932::char_len(w, i) == 2) {
                line.append(w, i, 2);
                i += 2;
                continue;
            }
            std::size_t k = 0;
            while (i + k < w.size() && w[i + k] == '\\') ++k;
            if (k > 0) {
                // Backslashes count double only before a quote: the word's own or the closing one.
                const bool before_quote = i + k == w.size() || w[i + k] == '"';
                line.append(before_quote ? 2 * k : k, '\\');
                i += k;
                continue;
            }
            if (w[i] == '"') line += '\\';
            line += w[i];
            ++i;
        }
        line += '"';
    }
    return line;
}

namespace {

// True when PATH holds an executable file of this name (UTF-8).
bool in_search_path(const std::string& name)
{
    const std::string dirs = cp932::to_utf8(env::get_or_empty("PATH"));
    std::size_t pos = 0;
    while (pos <= dirs.size()) {
        std::size_t end = dirs.find(':', pos);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(pos, end - pos);
        if (dir.empty()) dir = ".";
        const std::string full = dir + "/" + name;
        struct stat st;
        if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(full.c_str(), X_OK) == 0) return true;
        pos = end + 1;
    }
    return false;
}

}  // namespace

std::string program_path(std::string_view windows_path)
{
    std::string p(windows_path);
    env::expand(p);
    p = path::normalize(p);
    if (p.empty()) return p;
    const bool separated = has_separator(p);
    auto found = [separated](const std::string& q) {
        return separated ? path::is_file(q) : in_search_path(cp932::to_utf8(q));
    };
    if (found(p)) return p;
    constexpr std::string_view kExe = ".exe";
    if (p.size() > kExe.size() && cp932::equals_nocase(std::string_view(p).substr(p.size() - kExe.size()), kExe)) {
        std::string stem = p.substr(0, p.size() - kExe.size());
        if (!stem.empty() && !path::ends_with_sep(stem) && found(stem)) return stem;
    }
    return p;
}

}  // namespace qor::process
