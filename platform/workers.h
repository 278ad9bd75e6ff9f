// Running independent work items on worker threads (std::thread, always
// joined), with output that does not depend on the number of threads.
//
// Work items read shared state and write only their own output ranges. What
// they report (log lines, error-list entries: "findings") is kept per item and
// emitted after the join, in work order, on the calling thread, so the output
// is the same for 1 and for N threads. Code that reports findings hands each
// one to workers::emit instead of writing it.
#pragma once

#include <functional>

namespace qor {

// Runs work(0) .. work(count - 1) on workers::thread_count() worker threads
// (never more than count; always on threads of their own, so 1 thread runs
// the items in order on one worker). Each worker runs inside an EngineScope:
// qor::stop in a work item ends that item with a StopRequest, never the
// process. A StopRequest or exception ends its item; the items before it in
// work order still run, the items after it may be skipped.
//
// After the join, the findings of the items are emitted in work order up to
// and including the first item that failed; then that item's failure is
// handled on the calling thread: an exception is rethrown; a stop is rethrown
// as StopRequest inside an engine scope (it unwinds to the engine's entry),
// otherwise it ends the process as qor::stop(code) does.
//
// A termination request (signals::termination_requested) makes the workers
// take no further item; after the join the finished items' findings are
// emitted and signals::stop_if_terminating acts on it (also when the request
// came after the last item had started).
//
// The preparations registered with workers::register_prepare run on the
// calling thread before any worker starts. Calls nest: a work item may run
// workers of its own (its findings then join the item's findings).
void run_workers(int count, const std::function<void(int)>& work);

namespace workers {

// The number of worker threads: QOR_THREADS when it is set to a positive
// number, else the number of processors; at least 1, at most 256.
int thread_count();

// True while the calling thread runs a work item of run_workers.
bool in_work_item() noexcept;

// Reports a finding: inside a work item it is kept with the item's findings
// and run later on the thread that called run_workers; elsewhere it runs now.
void emit(std::function<void()> finding);

// Registers a preparation (filling a cache that work items would otherwise
// fill lazily, reading a setting once) run before the workers of every
// run_workers call start. Returns true so it can initialise a static:
//   static const bool prepared = qor::workers::register_prepare([] { ... });
bool register_prepare(std::function<void()> fn);

}  // namespace workers

}  // namespace qor
