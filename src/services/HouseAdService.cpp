/*
 * Answers each load on the spot, calling `done` before Load returns.
 */
#include "services/HouseAdService.h"

namespace hm {

HouseAdService::HouseAdService(CardSource s) : source(std::move(s)) {}

HouseCard HouseAdService::WorksheetsCard() {
    HouseCard card;
    card.CardKind = HouseCard::Kind::Worksheets;
    card.HeadlineKey = "HOUSE_AD_WORKSHEETS";
    return card;
}

void HouseAdService::Initialize(std::function<void(const Adapters&)> done) {
    done({{"HouseCards", true}});
}

void HouseAdService::Load(AdForm, std::function<void(const AdLoadResult&)> done) {
    std::vector<HouseCard> cards = source ? source() : std::vector<HouseCard>{};
    cards.push_back(WorksheetsCard());
    AdLoadResult result;
    result.Ok = true;
    // The worksheets card was just added, so the list is never empty; with two source cards, turns
    // 0 to 3 give first, second, worksheets, first.
    result.Card = cards[turn++ % cards.size()];
    result.Response = "house card " + result.Card.HeadlineKey;
    done(result);
}

}  // namespace hm
