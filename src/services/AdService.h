#pragma once
// What the advertising unit asks of an advertising service: start, then load one advertisement of
// a form at a time; each load answers once, on the main loop, with a card to show or an error. The
// game's own service fills them with house cards; nothing is fetched from anywhere.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace hm {

enum class AdForm { BottomBanner, CenterBanner, Interstitial, AppOpen };

// One of our own cards: which kind, the menu-string key of its headline, and the detail line (a
// course's or a monster's name, already in the current language).
struct HouseCard {
    enum class Kind { NextCourse, MonsterToHatch, Worksheets };
    Kind CardKind = Kind::Worksheets;
    std::string HeadlineKey;
    std::string Detail;
    std::string MonsterKey;  // the monster drawn on a monster card
};

struct AdLoadResult {
    bool Ok = false;
    std::string Response;  // what the service says about a load that worked
    std::string Error;     // why one did not
    HouseCard Card;
};

class AdService {
public:
    using Adapters = std::vector<std::pair<std::string, bool>>;  // name, ready
    virtual ~AdService() = default;
    virtual void Initialize(std::function<void(const Adapters&)> done) = 0;
    virtual void Load(AdForm form, std::function<void(const AdLoadResult&)> done) = 0;
};

}  // namespace hm
