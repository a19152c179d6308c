#pragma once
// Parameter key ("IN1", "OUT2", "HINT1", …) to text, made per question by QuestionGenerator.
//
// A play builds 500 of these at once, each with up to ~50 keys, so the map is a sorted vector rather
// than a node-based tree: one allocation per map instead of one per key, and a cheap copy into the
// play's list. It keeps the std::map interface the rest of the game uses (ordered by key, unique keys).
//
// The generator hands its texts over packed (PackedParams, hints as their pieces); they become the
// map's keys and texts at its first read, whichever accessor makes it, so a reader never sees the
// difference and a question nobody reads never builds its map nor formats its hints.
#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "questions/PackedParams.h"

namespace hm {

class QuestionParams final {
public:
    using key_type = std::string;
    using mapped_type = std::string;
    using value_type = std::pair<std::string, std::string>;
    using container = std::vector<value_type>;
    using iterator = container::iterator;
    using const_iterator = container::const_iterator;
    using size_type = container::size_type;

    QuestionParams() = default;
    QuestionParams(std::initializer_list<value_type> items) {
        for (const auto& item : items) insert_or_assign(item.first, item.second);
    }

    iterator begin() { return formatted().begin(); }
    iterator end() { return formatted().end(); }
    const_iterator begin() const { return formatted().begin(); }
    const_iterator end() const { return formatted().end(); }
    size_type size() const { return formatted().size(); }
    bool empty() const { return items.empty() && packed.empty(); }
    // Keeps the storage, so a map refilled in place allocates nothing once it has grown.
    void clear() {
        items.clear();
        packed.clear();
    }
    void reserve(size_type n) { items.reserve(n); }

    iterator lower_bound(const std::string& key) {
        container& all = formatted();
        return std::lower_bound(all.begin(), all.end(), key, keyLess);
    }
    const_iterator lower_bound(const std::string& key) const {
        const container& all = formatted();
        return std::lower_bound(all.begin(), all.end(), key, keyLess);
    }
    iterator find(const std::string& key) {
        auto it = lower_bound(key);
        return it != items.end() && it->first == key ? it : items.end();
    }
    const_iterator find(const std::string& key) const {
        auto it = lower_bound(key);
        return it != items.end() && it->first == key ? it : items.end();
    }
    size_type count(const std::string& key) const { return find(key) != end() ? 1 : 0; }
    bool contains(const std::string& key) const { return find(key) != end(); }

    const std::string& at(const std::string& key) const {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("QuestionParams: no key " + key);
        return it->second;
    }
    std::string& at(const std::string& key) {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("QuestionParams: no key " + key);
        return it->second;
    }
    std::string& operator[](const std::string& key) { return emplace(key, std::string()).first->second; }

    // Inserts unless the key exists, like std::map::emplace.
    std::pair<iterator, bool> emplace(std::string key, std::string value) {
        auto it = lower_bound(key);  // formats pending hints first
        if (it != items.end() && it->first == key) return {it, false};
        return {items.emplace(it, std::move(key), std::move(value)), true};
    }
    std::pair<iterator, bool> insert(value_type item) {
        return emplace(std::move(item.first), std::move(item.second));
    }
    std::pair<iterator, bool> insert_or_assign(const std::string& key, std::string value) {
        auto [it, inserted] = emplace(key, std::string());
        it->second = std::move(value);
        return {it, inserted};
    }
    size_type erase(const std::string& key) {
        auto it = find(key);
        if (it == end()) return 0;
        items.erase(it);
        return 1;
    }

    // Appends a key that sorts after every key already present (asserted in debug builds). The
    // generator emits its keys in order, which makes building a map linear.
    void AppendInOrder(std::string key, std::string value) {
        formatted();
        assert(items.empty() || items.back().first < key);
        items.emplace_back(std::move(key), std::move(value));
    }

    // Empties the map and hands out its packed form to fill; the map is what it holds from the
    // first read on.
    PackedParams& RefillPacked() {
        clear();
        return packed;
    }
    // Still packed: nothing has read the map since it was filled.
    bool IsPacked() const { return !packed.empty(); }
    const PackedParams& Packed() const { return packed; }
    // Builds the map now, as any read would.
    void Unpack() const { formatted(); }

    bool operator==(const QuestionParams& other) const { return formatted() == other.formatted(); }

private:
    static bool keyLess(const value_type& item, const std::string& key) { return item.first < key; }
    container& formatted() const {
        if (!packed.empty()) {
            packed.Unpack(items);
            packed.clear();
        }
        return items;
    }

    // Mutable: unpacking on a read changes how the map is kept, not what it holds. While packed,
    // `items` is empty.
    mutable container items;
    mutable PackedParams packed;
};

}  // namespace hm
