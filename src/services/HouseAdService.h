#pragma once
// The game's own advertising service: every form is one of our house cards, taken in turn from
// what the player could do next (the next course, a monster still in its egg) and our printable
// worksheets. Nothing is fetched and nothing about the player leaves the device.
#include <functional>
#include <vector>

#include "services/AdService.h"

namespace hm {

class HouseAdService final : public AdService {
public:
    // The cards worth showing now; called at every load, so they follow the player's progress.
    using CardSource = std::function<std::vector<HouseCard>()>;
    explicit HouseAdService(CardSource source);

    void Initialize(std::function<void(const Adapters&)> done) override;
    void Load(AdForm form, std::function<void(const AdLoadResult&)> done) override;

    // The worksheets card, which is always there.
    static HouseCard WorksheetsCard();

private:
    CardSource source;
    size_t turn = 0;
};

}  // namespace hm
