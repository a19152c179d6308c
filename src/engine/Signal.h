#pragma once
// Several handlers run in the order they were added (the plate's and keypad's shown/hidden
// handlers, button clicks). A handler connected with an owner view ends with that view, so a
// callback never outlives what it captures. Emitting is safe against handlers that connect,
// disconnect, clear the signal or destroy views: it runs over a snapshot, skipping handlers
// disconnected meanwhile and not running ones added meanwhile.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Handle.h"

namespace hm {

using ConnectionId = uint64_t;

template <typename... Args>
class Signal final {
public:
    using Fn = std::function<void(Args...)>;

    Signal() = default;
    ~Signal() { *alive = false; }
    Signal(const Signal&) = delete;  // connections belong to one signal
    Signal& operator=(const Signal&) = delete;

    ConnectionId Connect(Fn fn) { return add(std::move(fn), HandleId{}, false); }
    // The handler is dropped once `owner` (a View) dies.
    template <typename Owner>
    ConnectionId Connect(const Owner& owner, Fn fn) {
        return add(std::move(fn), owner.GetHandleId(), true);
    }
    void Disconnect(ConnectionId id) {
        for (auto it = slots.begin(); it != slots.end(); ++it) {
            if ((*it)->Id == id) {
                (*it)->Alive = false;
                slots.erase(it);
                return;
            }
        }
    }
    void Clear() {
        for (auto& s : slots) s->Alive = false;
        slots.clear();
    }
    // Live handlers (owner still alive).
    size_t Count() const {
        size_t n = 0;
        for (auto& s : slots) n += s->IsLive() ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Emit(Args... args) {
        auto snapshot = slots;  // shared_ptrs keep the functions alive even if this signal dies mid-emit
        auto stillHere = alive;
        for (auto& s : snapshot) {
            if (s->IsLive()) s->Call(args...);
            // A handler deleted the object that holds this signal: the rest of the handlers
            // belonged to it too, and `this` must not be touched again.
            if (!*stillHere) return;
        }
        // Owners that died are pruned lazily here rather than on every view death.
        std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->IsLive(); });
    }
    void operator()(Args... args) { Emit(args...); }

private:
    struct Slot {
        ConnectionId Id;
        Fn Function;
        HandleId Owner;
        bool HasOwner;
        bool Alive = true;
        bool IsLive() const { return Alive && (!HasOwner || HandleTable::Lookup(Owner) != nullptr); }
        void Call(Args... args) {
            Fn keep = Function;  // survives the slot being cleared by the handler itself
            keep(args...);
        }
    };
    ConnectionId add(Fn fn, HandleId owner, bool hasOwner) {
        auto s = std::make_shared<Slot>();
        s->Id = ++lastId;
        s->Function = std::move(fn);
        s->Owner = owner;
        s->HasOwner = hasOwner;
        slots.push_back(std::move(s));
        return lastId;
    }
    std::vector<std::shared_ptr<Slot>> slots;
    ConnectionId lastId = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace hm
