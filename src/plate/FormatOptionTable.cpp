/*
 * Resolves a key's display options by linear search; the constructor works out the default once,
 * and For merges it into each entry found.
 */
#include "plate/FormatOptionTable.h"

namespace hm {

FormatOptionTable::FormatOptionTable(const std::vector<FormatOption>& opts) : options(opts) {
    for (const FormatOption& option : options) {
        if (option.Key != DEFAULT_KEY) continue;
        defaultOption = {option.SuppressSymbolParticle, option.SkipWhenZero, option.FitOption};
        // Stops at the first default entry; later ones have no effect.
        break;
    }
}

ResolvedFormatOption FormatOptionTable::For(const std::string& key) const {
    for (const FormatOption& option : options) {
        if (option.Key != key) continue;
        ResolvedFormatOption merged;
        merged.SuppressSymbolParticle = option.SuppressSymbolParticle || defaultOption.SuppressSymbolParticle;
        merged.SkipWhenZero = option.SkipWhenZero || defaultOption.SkipWhenZero;
        merged.FitOption = option.FitOption.empty() ? defaultOption.FitOption : option.FitOption;
        return merged;
    }
    // A key without an entry gets the plain default, which is all off when there is no default
    // entry either.
    return defaultOption;
}

}  // namespace hm
