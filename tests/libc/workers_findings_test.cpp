// Work items of run_workers report through the log printer, both error lists
// and the function trace: the outputs are those of a plain loop, byte for
// byte, for 1 and for 8 threads, and a stop keeps what came before it.
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/reset.h"
#include "platform/stop.h"
#include "platform/workers.h"
#include "tests/libc/libc_test.h"

#include <chrono>
#include <thread>

namespace {

using qortest::CaptureStdout;
using qortest::Sjis;

constexpr int kItems = 24;

struct Outputs {
    std::string out, log, errors, members;
    int error_count = 0;
    int call_depth = 0;
};

class WorkerFindingsTest : public libctest::LibcTest {
protected:
    // A pass item: trace banners, lines of several levels, entries in both lists.
    static void item(int i)
    {
        QOR_DB_IN;
        qor_printf(1, __FILE__, __LINE__, "item %d 柱\n", i);
        qor_printf(3, "src/pass.cpp", 100 + i, "detail %d\n", i);
        // Later items finish first when items run side by side.
        std::this_thread::sleep_for(std::chrono::microseconds(150 * (kItems - i)));
        const std::string msg = "entry " + std::to_string(i);
        qor_error("pass", msg.c_str(), i % 3 == 0 ? QOR_ERR_E0 : i % 3 == 1 ? QOR_ERR_W1 : i);
        qor_error_member("pass", "member", QOR_ERR_E1, 2, i);
        qor_printf(21, __FILE__, __LINE__, "log only %d\n", i);
        QOR_DB_OUT;
    }

    // Names the log file and both lists and starts the trace at level 1.
    void begin()
    {
        qor::reset_all();
        for (const char* f : {"run.log", "ERRORS.txt", "MEMBERS.txt"}) std::remove(work.file(f).c_str());
        qortest::EnvGuard wk("QOR_WKINP", work.path());
        qor_initworkpath();
        qor_printf(1, "", 0, "SetQorPrintfLogFilePath%s", work.file("run.log").c_str());
        qor_error("INIT_ERROR_FILE", "ERRORS.txt", 0);
        qor_error_member("INIT_ERROR_FILE", "MEMBERS.txt", 0, 0, -1);
        db_call_stack = new T_db_call[MAX_DB_FUNC]();
        db_call_depth = 0;
        db_level = 1;
    }

    Outputs end(CaptureStdout& capture)
    {
        Outputs o;
        o.out = capture.finish();
        o.log = qortest::read_bytes(work.file("run.log"));
        o.errors = qortest::read_bytes(work.file("ERRORS.txt"));
        o.members = qortest::read_bytes(work.file("MEMBERS.txt"));
        o.error_count = ERROR_COUNT;
        o.call_depth = db_call_depth;
        return o;
    }

    // threads 0: the items in a plain loop on this thread.
    Outputs run(int threads)
    {
        begin();
        CaptureStdout capture;
        if (threads == 0) {
            for (int i = 0; i < kItems; ++i) item(i);
        } else {
            qortest::EnvGuard t("QOR_THREADS", std::to_string(threads));
            qor::run_workers(kItems, item);
        }
        return end(capture);
    }
};

TEST_F(WorkerFindingsTest, SameBytesForOneAndEightThreadsAsForAPlainLoop)
{
    const Outputs plain = run(0);
    // The plain loop shows what the items report, in their order.
    EXPECT_NE(plain.out.find("####### << tests/libc/workers_findings_test.cpp >> IN"), std::string::npos);
    EXPECT_LT(plain.out.find("item 0 柱\n"), plain.out.find("item 1 柱\n"));
    EXPECT_LT(plain.out.find("item 22 柱\n"), plain.out.find("item 23 柱\n"));
    EXPECT_EQ(Sjis(plain.errors.substr(0, 27)), Sjis("   1 entry 0 [Ｅ０**]:pass\n"));
    EXPECT_EQ(plain.error_count, kItems / 3 + kItems);
    EXPECT_EQ(plain.call_depth, 0);
    EXPECT_NE(plain.log.find("log only 23\n"), std::string::npos);

    for (int threads : {1, 8}) {
        const Outputs got = run(threads);
        EXPECT_EQ(Sjis(got.out), Sjis(plain.out)) << threads;
        EXPECT_EQ(Sjis(got.log), Sjis(plain.log)) << threads;
        EXPECT_EQ(Sjis(got.errors), Sjis(plain.errors)) << threads;
        EXPECT_EQ(Sjis(got.members), Sjis(plain.members)) << threads;
        EXPECT_EQ(got.error_count, plain.error_count) << threads;
        EXPECT_EQ(got.call_depth, 0) << threads;
    }
}

// A stop in item 5 unwinds to the engine's entry; the entries and lines of
// items 0 to 5 are written, those of later items are not, and the process
// carries on with the lists still usable.
TEST_F(WorkerFindingsTest, StopKeepsTheFindingsBeforeIt)
{
    begin();
    CaptureStdout capture;
    int code = 0;
    {
        qortest::EnvGuard t("QOR_THREADS", "8");
        qor::EngineScope engine;
        try {
            qor::run_workers(kItems, [](int i) {
                item(i);
                if (i == 5) qor::stop(-240);
            });
        } catch (const qor::StopRequest& s) {
            code = s.code;
        }
    }
    qor_error("after", "still here", QOR_ERR_E0);
    const Outputs got = end(capture);
    EXPECT_EQ(code, -240);
    EXPECT_NE(got.out.find("item 5 柱\n"), std::string::npos);
    EXPECT_EQ(got.out.find("item 6 柱\n"), std::string::npos);
    EXPECT_NE(got.errors.find("   6 entry 5 "), std::string::npos);
    EXPECT_NE(got.errors.find("   7 still here [Ｅ０**]:after\n"), std::string::npos) << libctest::utf8(got.errors);
    EXPECT_EQ(got.error_count, 2 + 6 + 1);  // E0 of items 0 and 3, six members, the one after
}

}  // namespace
