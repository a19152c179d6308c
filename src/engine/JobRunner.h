#pragma once
// Work handed off so that no frame waits for it (sounds rendered after the first frame). Where it
// runs is the platform's business: a worker thread where there are threads, the frame loop's spare
// time between frames where there are none. Jobs run one at a time, in the order posted.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace hm {

class JobRunner {
public:
    virtual ~JobRunner() = default;
    // Runs `job` some time later, never from inside Post. Jobs still waiting when the runner goes
    // are dropped.
    virtual void Post(std::function<void()> job) = 0;
};

// One worker thread, started by the first job; the destructor drops what waits and joins.
class WorkerThreadJobRunner final : public JobRunner {
public:
    WorkerThreadJobRunner() = default;
    ~WorkerThreadJobRunner() override;
    WorkerThreadJobRunner(const WorkerThreadJobRunner&) = delete;
    WorkerThreadJobRunner& operator=(const WorkerThreadJobRunner&) = delete;
    void Post(std::function<void()> job) override;

private:
    void work();

    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::thread worker;
};

// Jobs wait until the owner's loop runs them, on its own thread, between frames.
class FrameJobQueue final : public JobRunner {
public:
    void Post(std::function<void()> job) override { jobs.push_back(std::move(job)); }
    bool Empty() const { return jobs.empty(); }
    // Runs waiting jobs, in order, until `spent()` (seconds since the call began, as the loop's
    // clock tells them) reaches `budgetSeconds`; at least one job runs if any waits, so the queue
    // always moves. Returns how many ran.
    int RunFor(double budgetSeconds, const std::function<double()>& spent);

private:
    std::deque<std::function<void()>> jobs;
};

}  // namespace hm
