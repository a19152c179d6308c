/*
 * Runs posted jobs in order, either on a worker thread that sleeps until a job or the stop flag
 * arrives, or from a queue its owner drains within a time budget.
 */
#include "engine/JobRunner.h"

namespace hm {

WorkerThreadJobRunner::~WorkerThreadJobRunner() {
    {
        // Setting the flag under the mutex keeps the worker from missing it between testing its
        // condition and going to sleep.
        std::lock_guard lock(mutex);
        stopping = true;
        jobs.clear();
    }
    ready.notify_all();
    if (worker.joinable()) worker.join();
}

void WorkerThreadJobRunner::Post(std::function<void()> job) {
    std::lock_guard lock(mutex);
    if (stopping) return;
    jobs.push_back(std::move(job));
    if (!worker.joinable()) worker = std::thread([this] { work(); });
    ready.notify_one();
}

void WorkerThreadJobRunner::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            ready.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        // Run outside the lock, so that a job may itself call Post.
        job();
    }
}

int FrameJobQueue::RunFor(double budgetSeconds, const std::function<double()>& spent) {
    int ran = 0;
    while (!jobs.empty()) {
        if (ran > 0 && spent() >= budgetSeconds) break;
        // Taken off first: a job may post more, and those wait for a later turn of the loop.
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        job();
        ++ran;
    }
    return ran;
}

}  // namespace hm
