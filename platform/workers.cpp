#include "platform/workers.h"

#include "platform/env.h"
#include "platform/signals.h"
#include "platform/stop.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace qor {

namespace {

using Findings = std::vector<std::function<void()>>;

// The findings of the work item the calling thread runs; null outside one.
thread_local Findings* t_findings = nullptr;

// More threads than this gain nothing on the machines the system runs on.
constexpr int kMaxThreads = 256;

std::mutex& prepare_lock()
{
    static std::mutex m;
    return m;
}

std::vector<std::function<void()>>& prepares()
{
    static std::vector<std::function<void()>> p;
    return p;
}

void prepare_all()
{
    std::vector<std::function<void()>> copy;
    {
        std::lock_guard<std::mutex> g(prepare_lock());
        copy = prepares();
    }
    for (auto& fn : copy) fn();
}

struct Item {
    Findings findings;
    std::exception_ptr failure;  // a StopRequest or any other exception
    bool ran = false;
};

// Runs the items from `begin` on worker threads and joins them. Items are
// handed out in work order; once an item failed, no item after it is taken,
// and after a termination request no item at all. So the items that ran are
// those from `begin` up to the first one not handed out, less items after a
// failure.
void run_from(int begin, const std::function<void(int)>& work, std::vector<Item>& items)
{
    const int count = static_cast<int>(items.size());
    std::atomic<int> next{begin};
    std::atomic<int> first_failure{count};

    auto body = [&] {
        EngineScope scope;  // a stop ends the item, not the process
        Findings* const outer = t_findings;
        for (;;) {
            if (signals::termination_requested() != 0) break;
            const int i = next.fetch_add(1);
            if (i >= count || i > first_failure.load()) break;
            Item& item = items[static_cast<std::size_t>(i)];
            t_findings = &item.findings;
            try {
                work(i);
            } catch (...) {
                item.failure = std::current_exception();
                int f = first_failure.load();
                while (i < f && !first_failure.compare_exchange_weak(f, i)) {
                }
            }
            t_findings = outer;
            item.ran = true;
        }
    };

    const int n = std::min(workers::thread_count(), count - begin);
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(n));
    try {
        for (int t = 0; t < n; ++t) threads.emplace_back(body);
    } catch (const std::system_error&) {
        // Fewer threads than asked for: those started do the work; with none
        // at all the calling thread does it.
        if (threads.empty()) body();
    }
    for (auto& t : threads) t.join();
}

// Hands a failed item's failure to the calling thread.
[[noreturn]] void fail(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const StopRequest& s) {
        if (engine_scope_active()) throw;
        stop(s.code);
    }
}

}  // namespace

void run_workers(int count, const std::function<void(int)>& work)
{
    if (count <= 0) return;
    prepare_all();
    std::vector<Item> items(static_cast<std::size_t>(count));
    int begin = 0;
    while (begin < count) {
        run_from(begin, work, items);
        int i = begin;
        for (; i < count && items[static_cast<std::size_t>(i)].ran; ++i) {
            Item& item = items[static_cast<std::size_t>(i)];
            for (auto& f : item.findings) workers::emit(std::move(f));
            item.findings.clear();
            if (item.failure) fail(item.failure);
        }
        // The end of a run is a poll point; items left undone were left
        // because a termination was requested.
        signals::stop_if_terminating();
        begin = i;  // the request was withdrawn meanwhile: run the rest
    }
}

namespace workers {

int thread_count()
{
    int n = env::get_int("QOR_THREADS", 0);
    if (n <= 0) n = static_cast<int>(std::min<unsigned>(std::thread::hardware_concurrency(), kMaxThreads));
    return std::clamp(n, 1, kMaxThreads);
}

bool in_work_item() noexcept
{
    return t_findings != nullptr;
}

void emit(std::function<void()> finding)
{
    if (t_findings) {
        t_findings->push_back(std::move(finding));
    } else {
        finding();
    }
}

bool register_prepare(std::function<void()> fn)
{
    std::lock_guard<std::mutex> g(prepare_lock());
    prepares().push_back(std::move(fn));
    return true;
}

}  // namespace workers

}  // namespace qor
