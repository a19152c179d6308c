#pragma once
// Generation-checked slots behind Handle<T>. A slot is taken when an object is born and released
// when it dies; releasing bumps the generation, so every handle to the dead object stops resolving,
// even if the slot is reused for a newer object. One table for the whole game: everything runs on
// the main loop's single thread.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace hm {

struct HandleId {
    uint32_t Index = 0;
    uint32_t Generation = 0;  // 0 never names a live object
    constexpr bool operator==(const HandleId&) const = default;
};

class HandleTable final {
public:
    static HandleId Acquire(void* object);
    static void Release(HandleId id);
    // The object the id names, or nullptr once it has died.
    static void* Lookup(HandleId id);
    static size_t LiveCount();

private:
    struct Slot {
        void* Object = nullptr;
        uint32_t Generation = 1;
    };
    static std::vector<Slot>& slots();
    static std::vector<uint32_t>& freeList();
};

}  // namespace hm
