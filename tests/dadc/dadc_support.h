// Shared pieces of the adjustment tests: a job folder with its management
// entries, recorders in the pass table, a window that records its messages.
#pragma once

#include "dadc/dad_adjust.h"
#include "dadc/dad_passes.h"
#include "inc/qor_inp.h"
#include "inc/qor_kanri.h"
#include "libc/etc/qor_etc.h"
#include "libc/fil/qor_fil.h"
#include "platform/cp932.h"
#include "platform/reset.h"
#include "tests/libc/fil_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace dadtest {

inline std::string utf8(const std::string& s) { return qor::cp932::to_utf8(s); }

// One recorded call: the pass's name, then its int arguments and its letter.
inline std::string describe(const char* name, const QorPassArgs& a)
{
    std::string s = name;
    if (a.letter) s += std::string(" ") + a.letter;
    for (int n : a.n) s += " " + std::to_string(n);
    for (const std::string& t : a.text) s += " " + t;
    return s;
}

// Puts a recorder into every entry of a pass table for the life of the
// object; results[name] is what a pass answers (0 when not listed), and
// before[name] runs inside the pass before it answers.
template <std::size_t N>
class Recorder {
public:
    explicit Recorder(QorPassEntry (&table)[N]) : table_(table)
    {
        for (std::size_t i = 0; i < N; ++i) {
            saved_[i] = table[i].run;
            const char* name = table[i].name;
            table[i].run = [this, name](const QorPassArgs& a) {
                calls.push_back(describe(name, a));
                if (auto f = before.find(name); f != before.end()) f->second(a);
                auto r = results.find(name);
                return r == results.end() ? 0 : r->second;
            };
        }
    }
    ~Recorder()
    {
        for (std::size_t i = 0; i < N; ++i) table_[i].run = saved_[i];
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<std::string> calls;
    std::map<std::string, int> results;
    std::map<std::string, std::function<void(const QorPassArgs&)>> before;

private:
    QorPassEntry (&table_)[N];
    std::function<int(const QorPassArgs&)> saved_[N];
};

// A window that keeps every message it is sent (the text of WM_SETTEXT as lParam text).
struct Message {
    unsigned msg;
    std::uintptr_t w;
    std::intptr_t l;
    std::string text;
    bool operator==(const Message& o) const { return msg == o.msg && w == o.w && l == o.l && text == o.text; }
};
inline void PrintTo(const Message& m, std::ostream* os)
{
    *os << "{0x" << std::hex << m.msg << std::dec << "," << m.w << "," << m.l << "," << m.text << "}";
}
class RecordingWindow : public QorWindow {
public:
    std::intptr_t send(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) override
    {
        Message m{message, wparam, message == QOR_WM_SETTEXT ? 0 : lparam, ""};
        if (message == QOR_WM_SETTEXT) m.text = reinterpret_cast<const char*>(lparam);
        messages.push_back(m);
        return 0;
    }
    std::vector<Message> messages;
};

// Writes the adjustment message file of a home folder: number -> (text, level).
inline void write_messages(const std::string& home, const std::map<int, std::pair<std::string, std::string>>& m)
{
    std::map<int, std::string> sections;
    for (const auto& [n, v] : m) {
        char key[48];
        std::snprintf(key, sizeof key, "Key_%02d_%03d", n % 100, n);
        sections[n / 100] += key + std::string("_Msg=") + v.first + "\r\n" + key + "_Level=" + v.second + "\r\n";
    }
    std::string ini = "[Common]\r\nSecCnt=1\r\nKeyCnt=100\r\n";
    for (const auto& [sec, keys] : sections) {
        char head[32];
        std::snprintf(head, sizeof head, "[Msg_%04d]\r\n", sec);
        ini += head + keys;
    }
    std::filesystem::create_directories(home + "Ini");
    qortest::write_bytes(home + "Ini/qorAdjustErrMessage.ini", ini);
}

// A job folder with its file-name table and management entries loaded.
class JobTest : public ::testing::Test {
protected:
    void SetUp() override { qor::reset_all(); }
    void TearDown() override { qor::reset_all(); }
    // Loads the file-name table and the input and estimate management entries
    // as they are set in job (estimate empty).
    void load()
    {
        job.save_kanri();
        qor_initworkpath();
        ASSERT_EQ(qor_filname(0, nullptr), 0);
        ASSERT_EQ(qor_filkanri(0, 1, -1), 0);
        ASSERT_EQ(qor_filkanri(3, 3, 0), 0);
    }
    // The adjustment message file: number -> (text, level).
    void messages(const std::map<int, std::pair<std::string, std::string>>& m) { write_messages(job.home(), m); }
    std::string error_list() const { return qortest::read_bytes(job.job() + "ERROR_LOG.dadc"); }

    filtest::Job job;
};

}  // namespace dadtest
