#pragma once
// A list of read-only layout records that copies in constant time.
//
// Every question of a play's list carries the ten layout lists of its format. The records are the
// format's own and nobody edits them, so a copy shares them; an edit (tests build layouts by hand)
// first gives the list its own records, so a list still behaves like a value.
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace hm {

template <typename T>
class LayoutList final {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;
    using size_type = typename std::vector<T>::size_type;

    LayoutList() = default;
    LayoutList(std::vector<T> items) : shared(std::make_shared<std::vector<T>>(std::move(items))) {}
    LayoutList(std::initializer_list<T> items) : LayoutList(std::vector<T>(items)) {}
    LayoutList& operator=(std::initializer_list<T> items) {
        shared = std::make_shared<std::vector<T>>(items);
        return *this;
    }
    LayoutList& operator=(std::vector<T> items) {
        shared = std::make_shared<std::vector<T>>(std::move(items));
        return *this;
    }

    const std::vector<T>& Items() const { return shared ? *shared : noItems(); }
    operator const std::vector<T>&() const { return Items(); }

    const_iterator begin() const { return Items().begin(); }
    const_iterator end() const { return Items().end(); }
    size_type size() const { return Items().size(); }
    bool empty() const { return Items().empty(); }
    const T& operator[](size_type i) const { return Items()[i]; }
    const T& at(size_type i) const { return Items().at(i); }
    const T& front() const { return Items().front(); }
    const T& back() const { return Items().back(); }

    void push_back(T item) { own().push_back(std::move(item)); }
    template <typename... Args>
    T& emplace_back(Args&&... args) {
        return own().emplace_back(std::forward<Args>(args)...);
    }
    void clear() { shared.reset(); }
    // Writable records of this list alone.
    std::vector<T>& Mutable() { return own(); }

    bool operator==(const LayoutList& other) const { return Items() == other.Items(); }

private:
    static const std::vector<T>& noItems() {
        static const std::vector<T> none;
        return none;
    }
    std::vector<T>& own() {
        if (!shared)
            shared = std::make_shared<std::vector<T>>();
        else if (shared.use_count() > 1)
            shared = std::make_shared<std::vector<T>>(*shared);
        return *shared;
    }

    std::shared_ptr<std::vector<T>> shared;
};

}  // namespace hm
