#pragma once
// Every "HINT_" menu key a question generator routine can produce, with the number of arguments the
// routine formats into it. Data validation checks each key against the menu strings of both
// languages: the text must exist and use exactly the placeholders {0} … {n-1}.
#include <string>
#include <vector>

namespace hm {

struct HintKeyEntry {
    std::string Key;
    int ArgCount;
};

class HintKeyCatalog final {
public:
    // In a stable order: the keys of the routines family by family, the times-table facts last.
    static const std::vector<HintKeyEntry>& All();
    // The entry of key, or nullptr when no routine produces it.
    static const HintKeyEntry* Find(const std::string& key);
};

}  // namespace hm
