#pragma once
// Fakes of the services' outside world, shared by the services tests.
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/MemoryUsageLog.h"
#include "engine/platform/StoreReviewService.h"
#include "services/AdService.h"
#include "services/ReviewRecords.h"

namespace hm::test {

// The usage log as the review tests read it.
inline std::vector<std::string> RateResults(const MemoryUsageLog& log) {
    std::vector<std::string> out;
    for (const UsageEvent& e : log.Named("rate_response")) out.push_back(e.Params.at("result"));
    return out;
}

struct MemoryReviewRecords final : ReviewRecords {
    int Counter = 0;
    bool NoMore = false;
    int GetReviewSuggestCounter() override { return Counter; }
    void IncrementReviewSuggestCounter() override { ++Counter; }
    bool GetNoMoreReviewSuggestFlag() override { return NoMore; }
    void SetNoMoreReviewSuggestFlag() override { NoMore = true; }
};

struct ScriptedReview final : StoreReviewService {
    bool InfoOk = true, LaunchOk = true;
    int Launches = 0;
    void RequestReviewInfo(std::function<void(bool)> done) override { done(InfoOk); }
    void LaunchReviewFlow(std::function<void(bool)> done) override {
        ++Launches;
        done(LaunchOk);
    }
};

// Every load fails, as a blocked or unreachable service would.
struct FailingAdService final : AdService {
    int Loads = 0;
    void Initialize(std::function<void(const Adapters&)> done) override { done({{"Failing", false}}); }
    void Load(AdForm, std::function<void(const AdLoadResult&)> done) override {
        ++Loads;
        AdLoadResult r;
        r.Error = "no fill";
        done(r);
    }
};

}  // namespace hm::test
