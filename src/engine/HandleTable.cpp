/*
 * Hands out slot indices paired with a generation and resolves them back to object pointers.
 * Acquire prefers a freed slot to growing the table; Release clears the slot, raises its
 * generation and queues the index for reuse, so an older id fails the comparison in Lookup.
 */
#include "engine/HandleTable.h"

#include <cassert>

namespace hm {

std::vector<HandleTable::Slot>& HandleTable::slots() {
    static std::vector<Slot> s;
    return s;
}

std::vector<uint32_t>& HandleTable::freeList() {
    static std::vector<uint32_t> f;
    return f;
}

HandleId HandleTable::Acquire(void* object) {
    assert(object != nullptr);
    auto& s = slots();
    auto& f = freeList();
    uint32_t index;
    if (!f.empty()) {
        index = f.back();
        f.pop_back();
    } else {
        index = static_cast<uint32_t>(s.size());
        s.push_back({});
    }
    s[index].Object = object;
    return {index, s[index].Generation};
}

void HandleTable::Release(HandleId id) {
    auto& s = slots();
    // A stale or repeated release stops here: queueing an index twice would give one slot to two
    // objects.
    if (id.Index >= s.size() || s[id.Index].Generation != id.Generation) return;
    s[id.Index].Object = nullptr;
    // Skip 0 on wrap-around so a default HandleId can never resolve.
    if (++s[id.Index].Generation == 0) s[id.Index].Generation = 1;
    freeList().push_back(id.Index);
}

void* HandleTable::Lookup(HandleId id) {
    auto& s = slots();
    if (id.Generation == 0 || id.Index >= s.size()) return nullptr;
    const Slot& slot = s[id.Index];
    return slot.Generation == id.Generation ? slot.Object : nullptr;
}

size_t HandleTable::LiveCount() {
    return slots().size() - freeList().size();
}

}  // namespace hm
