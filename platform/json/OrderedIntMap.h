#pragma once
// Map keyed by int that keeps its entries in insertion order; the JSON layouts write it as an
// object whose member names are the decimal keys in that order.

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform::json {

template <class T>
class OrderedIntMap {
public:
    using mapped_type = T;
    using value_type = std::pair<int, T>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Adds a new key at the end; a key already present is an error (the caller's data is wrong).
    void add(int key, T value) {
        if (find(key) != entries_.end()) throw std::invalid_argument("OrderedIntMap: key already present");
        entries_.emplace_back(key, std::move(value));
    }
    // Replaces the value of a present key in place, or adds the key at the end.
    T& set(int key, T value) {
        auto it = find(key);
        if (it != entries_.end()) return it->second = std::move(value);
        return entries_.emplace_back(key, std::move(value)).second;
    }
    T& at(int key) {
        auto it = find(key);
        if (it == entries_.end()) throw std::out_of_range("OrderedIntMap: no such key");
        return it->second;
    }
    const T& at(int key) const { return const_cast<OrderedIntMap*>(this)->at(key); }
    bool contains(int key) const { return find(key) != entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedIntMap&) const = default;

private:
    iterator find(int key) {
        return std::find_if(entries_.begin(), entries_.end(), [key](const value_type& e) { return e.first == key; });
    }
    const_iterator find(int key) const {
        return std::find_if(entries_.begin(), entries_.end(), [key](const value_type& e) { return e.first == key; });
    }
    std::vector<value_type> entries_;
};

}  // namespace platform::json
