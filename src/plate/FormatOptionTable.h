#pragma once
// Display options of a question's keys: the first entry for a key, merged with the "DEFAULT" entry.
#include <string>
#include <vector>

#include "questions/QuestionEntry.h"

namespace hm {

struct ResolvedFormatOption {
    bool SuppressSymbolParticle = false;
    bool SkipWhenZero = false;
    std::string FitOption;  // "" when neither the key nor the default names one
};

class FormatOptionTable final {
public:
    static constexpr const char* DEFAULT_KEY = "DEFAULT";

    FormatOptionTable() = default;
    explicit FormatOptionTable(const std::vector<FormatOption>& options);

    // The flags are or-ed with the default's, so a default SkipWhenZero holds for every key; a fit
    // option of the key's own entry wins over the default's.
    ResolvedFormatOption For(const std::string& key) const;
    const ResolvedFormatOption& Default() const { return defaultOption; }

private:
    std::vector<FormatOption> options;
    ResolvedFormatOption defaultOption;
};

}  // namespace hm
