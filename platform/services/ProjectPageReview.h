#pragma once
// The review on a desktop: there is no store sheet, so launching the review opens our project page
// in the browser. The address is a build setting; nothing about the player goes with it.
#include <string>

#include "engine/platform/StoreReviewService.h"

namespace hm {

class Device;

class ProjectPageReview final : public StoreReviewService {
public:
    ProjectPageReview(Device& device, std::string pageUrl);
    void RequestReviewInfo(std::function<void(bool ok)> done) override;
    void LaunchReviewFlow(std::function<void(bool ok)> done) override;

private:
    Device& device;
    std::string pageUrl;
};

}  // namespace hm
