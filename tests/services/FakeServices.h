#pragma once
// Fakes of the services' outside world, shared by the services tests.
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/StoreReviewService.h"
#include "services/AdService.h"
#include "services/ReviewRecords.h"
#include "services/UsageEventSink.h"

namespace hm::test {

struct RecordingEvents final : UsageEventSink {
    std::vector<std::pair<std::string, EventParams>> Custom;
    std::vector<std::string> Shares;
    void SendCustomEvent(const std::string& name, const EventParams& params) override {
        Custom.emplace_back(name, params);
    }
    void SendSocialShare(const std::string& img) override { Shares.push_back(img); }
    std::vector<std::string> RateResults() const {
        std::vector<std::string> out;
        for (const auto& [name, params] : Custom)
            if (name == "rate_response") out.push_back(params.at("result"));
        return out;
    }
};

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
