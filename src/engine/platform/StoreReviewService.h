#pragma once
// The two steps of an in-app review: ask for what the review needs, then launch it. Each answers
// once, on the main loop, with success or failure; the caller falls back to the app's page.
#include <functional>

namespace hm {

class StoreReviewService {
public:
    virtual ~StoreReviewService() = default;
    virtual void RequestReviewInfo(std::function<void(bool ok)> done) = 0;
    virtual void LaunchReviewFlow(std::function<void(bool ok)> done) = 0;
};

}  // namespace hm
