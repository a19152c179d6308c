#include "platform/services/ProjectPageReview.h"

#include "engine/platform/Device.h"

namespace hm {

ProjectPageReview::ProjectPageReview(Device& d, std::string url) : device(d), pageUrl(std::move(url)) {}

void ProjectPageReview::RequestReviewInfo(std::function<void(bool ok)> done) {
    // Without an address there is nothing to launch; saying so now takes the page fallback at once.
    done(!pageUrl.empty());
}

void ProjectPageReview::LaunchReviewFlow(std::function<void(bool ok)> done) {
    done(device.OpenUrl(pageUrl));
}

}  // namespace hm
