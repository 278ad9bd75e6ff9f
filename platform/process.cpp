#include "platform/process.h"

#include "platform/cp932.h"
#include "platform/env.h"
#include "platform/path.h"
#include "platform/signals.h"
#include "platform/stop.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>

namespace qor::process {

namespace {

constexpr std::string_view kExitVar = "QOR_EXIT_FILE=";

// Children started without waiting; reaped by later calls so none stays a zombie.
std::mutex g_detached_lock;
std::vector<pid_t> g_detached;

void reap_detached()
{
    std::lock_guard<std::mutex> g(g_detached_lock);
    std::erase_if(g_detached, [](pid_t pid) {
        int st = 0;
        return ::waitpid(pid, &st, WNOHANG) != 0;  // reaped, or no longer ours
    });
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

Result run(const std::vector<std::string>& argv, const Options& options)
{
    Result r;
    reap_detached();
    if (argv.empty() || argv[0].empty()) {
        r.error = EINVAL;
        return r;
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
    if (options.wait) {
        exit_file = make_exit_file(r.error);
        if (exit_file.empty()) return r;
        envs.push_back(std::string(kExitVar) + exit_file);
    }
    struct Remove {
        const std::string& file;
        ~Remove()
        {
            if (!file.empty()) ::unlink(file.c_str());
        }
    } remove_exit_file{exit_file};

    SpawnSetup setup;
    if (int rc = setup.prepare(options.cwd.empty() ? std::string() : path::resolve(options.cwd)); rc != 0) {
        r.error = rc;
        return r;
    }
    std::vector<char*> av = pointers(args);
    std::vector<char*> ev = pointers(envs);

    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = 0;
    int rc = search ? ::posix_spawnp(&pid, program.c_str(), setup.actions(), setup.attr(), av.data(), ev.data())
                    : ::posix_spawn(&pid, program.c_str(), setup.actions(), setup.attr(), av.data(), ev.data());
    if (rc != 0) {
        r.error = rc;
        return r;
    }
    r.started = true;
    if (!options.wait) {
        std::lock_guard<std::mutex> g(g_detached_lock);
        g_detached.push_back(pid);
        return r;
    }

    int st = 0;
    while (::waitpid(pid, &st, 0) < 0) {
        if (errno != EINTR) {
            // The child was reaped elsewhere (SIGCHLD ignored): its end is unknown.
            r.error = errno;
            r.status = r.code = -1;
            return r;
        }
    }
    if (WIFSIGNALED(st)) {
        int sig = WTERMSIG(st);
        r.status = 128 + sig;
        int crash = signals::crash_code(sig);
        r.code = crash != 0 ? crash : -sig;
        return r;
    }
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 0;
    int code = 0;
    r.code = read_exit_file(exit_file, code) && status_agrees(r.status, code) ? code : r.status;
    return r;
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
