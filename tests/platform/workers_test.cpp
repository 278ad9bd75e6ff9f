// run_workers: every item once, findings in work order whatever the number of
// threads, the first failure in work order, stops that unwind to the engine's
// entry or end the process from the calling thread.
#include "platform/workers.h"

#include "platform/process.h"
#include "platform/stop.h"

#include "tests/support/test_support.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Later items finish first, so that the order of completion is the reverse
// of work order wherever threads run items side by side.
void finish_late(int i, int count)
{
    std::this_thread::sleep_for(std::chrono::microseconds(200 * (count - i)));
}

// The findings of one run: each item reports "<i>a" and "<i>b"; the calling
// thread gets them through workers::emit.
struct Reported {
    std::vector<std::string> findings;
    std::set<std::thread::id> emitted_on;
};

Reported run_reporting(int count)
{
    Reported r;
    qor::run_workers(count, [&](int i) {
        qor::workers::emit([&r, i] {
            r.findings.push_back(std::to_string(i) + "a");
            r.emitted_on.insert(std::this_thread::get_id());
        });
        finish_late(i, count);
        qor::workers::emit([&r, i] { r.findings.push_back(std::to_string(i) + "b"); });
    });
    return r;
}

std::vector<std::string> expected_findings(int upto)
{
    std::vector<std::string> v;
    for (int i = 0; i <= upto; ++i) {
        v.push_back(std::to_string(i) + "a");
        v.push_back(std::to_string(i) + "b");
    }
    return v;
}

// A stand-in for the engine's entry: stops unwind to it and become its result.
int engine_entry(const std::function<void()>& pass)
{
    qor::EngineScope scope;
    try {
        pass();
    } catch (const qor::StopRequest& s) {
        return s.code;
    }
    return 0;
}

}  // namespace

TEST(Workers, EveryItemRunsOnceOnWorkerThreads)
{
    for (const char* threads : {"1", "3", "8"}) {
        qortest::EnvGuard t("QOR_THREADS", threads);
        EXPECT_EQ(qor::workers::thread_count(), std::atoi(threads));
        constexpr int kCount = 40;
        std::vector<std::atomic<int>> runs(kCount);
        std::vector<std::thread::id> ran_on(kCount);
        qor::run_workers(kCount, [&](int i) {
            EXPECT_TRUE(qor::workers::in_work_item());
            EXPECT_TRUE(qor::engine_scope_active());
            ++runs[static_cast<std::size_t>(i)];
            ran_on[static_cast<std::size_t>(i)] = std::this_thread::get_id();
            finish_late(i % 8, 8);
        });
        std::set<std::thread::id> ids(ran_on.begin(), ran_on.end());
        for (int i = 0; i < kCount; ++i) EXPECT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << threads << " " << i;
        EXPECT_EQ(ids.count(std::this_thread::get_id()), 0u) << threads;
        EXPECT_LE(ids.size(), static_cast<std::size_t>(std::atoi(threads))) << threads;
        EXPECT_FALSE(qor::workers::in_work_item());
        EXPECT_FALSE(qor::engine_scope_active());
    }
    {
        qortest::EnvGuard t("QOR_THREADS", "0");  // not a count: the processors decide
        EXPECT_GE(qor::workers::thread_count(), 1);
    }
    bool ran = false;
    qor::run_workers(0, [&](int) { ran = true; });
    EXPECT_FALSE(ran);
}

TEST(Workers, FindingsComeInWorkOrderOnTheCallingThread)
{
    std::vector<std::vector<std::string>> got;
    for (const char* threads : {"1", "8"}) {
        qortest::EnvGuard t("QOR_THREADS", threads);
        const Reported r = run_reporting(24);
        EXPECT_EQ(r.findings, expected_findings(23)) << threads;
        EXPECT_EQ(r.emitted_on, std::set<std::thread::id>{std::this_thread::get_id()}) << threads;
    }
    // Outside a work item a finding is reported at once.
    bool now = false;
    qor::workers::emit([&] { now = true; });
    EXPECT_TRUE(now);
}

TEST(Workers, NestedRunsJoinTheFindingsOfTheirItem)
{
    qortest::EnvGuard t("QOR_THREADS", "4");
    std::vector<std::string> got;
    qor::run_workers(3, [&](int i) {
        finish_late(i, 3);
        qor::run_workers(3, [&got, i](int k) {
            finish_late(k, 3);
            qor::workers::emit([&got, i, k] { got.push_back(std::to_string(i) + "." + std::to_string(k)); });
        });
        qor::workers::emit([&got, i] { got.push_back(std::to_string(i) + " done"); });
    });
    EXPECT_EQ(got, (std::vector<std::string>{"0.0", "0.1", "0.2", "0 done", "1.0", "1.1", "1.2", "1 done", "2.0",
                                             "2.1", "2.2", "2 done"}));
}

TEST(Workers, PreparationsRunOnTheCallingThreadFirst)
{
    static std::atomic<int> prepared{0};
    static std::thread::id prepared_on;
    static const bool registered = qor::workers::register_prepare([] {
        prepared_on = std::this_thread::get_id();
        ++prepared;
    });
    ASSERT_TRUE(registered);
    const int before = prepared.load();
    qor::run_workers(4, [&](int) { EXPECT_EQ(prepared.load(), before + 1); });
    EXPECT_EQ(prepared_on, std::this_thread::get_id());
}

// The failure of the earliest item wins, however late it comes: item 2 fails
// after item 5 has. Findings stop with the failed item, as in a plain loop.
TEST(Workers, FirstFailureInWorkOrderIsRethrownAfterItsFindings)
{
    for (const char* threads : {"1", "8"}) {
        qortest::EnvGuard t("QOR_THREADS", threads);
        Reported r;
        try {
            qor::run_workers(8, [&](int i) {
                qor::workers::emit([&r, i] { r.findings.push_back(std::to_string(i) + "a"); });
                if (i == 5) throw std::runtime_error("five");
                if (i == 2) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(30));
                    throw std::logic_error("two");
                }
                if (i == 6) throw std::bad_alloc();
                qor::workers::emit([&r, i] { r.findings.push_back(std::to_string(i) + "b"); });
            });
            ADD_FAILURE() << threads << ": nothing thrown";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "two") << threads;
        }
        EXPECT_EQ(r.findings, (std::vector<std::string>{"0a", "0b", "1a", "1b", "2a"})) << threads;
    }
}

// Item 9 stops before item 4 in time; item 4's stop is the one that counts.
TEST(Workers, StopInAWorkerUnwindsToTheEngineEntry)
{
    for (const char* threads : {"1", "8"}) {
        qortest::EnvGuard t("QOR_THREADS", threads);
        std::vector<std::string> seen;
        const int code = engine_entry([&] {
            qor::run_workers(12, [&seen](int i) {
                qor::workers::emit([&seen, i] { seen.push_back(std::to_string(i)); });
                finish_late(i, 12);
                if (i == 9) qor::stop(-240);
                if (i == 4) qor::stop(10003);
            });
            seen.push_back("not reached");
        });
        // The process is still here, with the code at the entry and the
        // findings up to the stopped item.
        EXPECT_EQ(code, 10003) << threads;
        EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2", "3", "4"})) << threads;
        EXPECT_FALSE(qor::engine_scope_active());
    }
}

// Outside an engine scope the stop ends the process, from the calling thread
// and after the findings; a termination request is acted on after the join.
TEST(Workers, StopOrTerminationEndsTheProcessFromTheCallingThread)
{
    struct Case { const char* what; const char* threads; int status; int code; const char* printed; };
    const Case cases[] = {
        {"workers-stop", "1", 77, 77, "item 0\nitem 1\nitem 2\nitem 3\nexit on the calling thread\n"},
        {"workers-stop", "8", 77, 77, "item 0\nitem 1\nitem 2\nitem 3\nexit on the calling thread\n"},
        {"workers-term", "1", 255, -255, "item 0\nitem 1\nitem 2\nline 15\ncrash handler 15\n"},
    };
    for (const auto& c : cases) {
        qortest::EnvGuard t("QOR_THREADS", c.threads);
        qortest::CaptureStdout capture;
        auto r = qor::process::run({qortest::helper_program("platform", "child"), c.what});
        const std::string out = capture.finish();
        ASSERT_TRUE(r.started) << c.what;
        EXPECT_EQ(r.status, c.status) << c.what << " " << c.threads;
        EXPECT_EQ(r.code, c.code) << c.what << " " << c.threads;
        EXPECT_EQ(out, c.printed) << c.what << " " << c.threads;
    }
}
