#pragma once
// Finds a float or double of a record that is not a finite number (NaN, an infinity), walking the
// record's one field list: nested records, lists, arrays, int maps and optionals too. The saves
// can carry such values as texts ("NaN", "Infinity"); rules that compute with them spread them
// everywhere.

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/OrderedIntMap.h"
#include "platform/json/Record.h"

namespace platform::json {

namespace detail {

struct FiniteFinder {
    std::string path;  // of the value found; empty while none was

    template <class T>
    void field(std::string_view name, T& value) {
        if (path.empty()) check(std::string(name), value);
    }

    template <class T>
    void check(const std::string& at, const T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) path = at;
        } else if constexpr (Record<T>) {
            FiniteFinder inner;
            walk(value, inner);
            if (!inner.path.empty()) path = at + "." + inner.path;
        }
    }
    template <class T>
    void check(const std::string& at, const std::vector<T>& list) {
        for (std::size_t i = 0; i < list.size() && path.empty(); ++i)
            check(at + "[" + std::to_string(i) + "]", list[i]);
    }
    template <class T, std::size_t N>
    void check(const std::string& at, const std::array<T, N>& list) {
        for (std::size_t i = 0; i < N && path.empty(); ++i) check(at + "[" + std::to_string(i) + "]", list[i]);
    }
    template <class T>
    void check(const std::string& at, const OrderedIntMap<T>& map) {
        for (const auto& [key, value] : map) {
            if (!path.empty()) return;
            check(at + "[" + std::to_string(key) + "]", value);
        }
    }
    template <class T>
    void check(const std::string& at, const std::optional<T>& value) {
        if (value) check(at, *value);
    }
};

}  // namespace detail

// The member path of the first value that is not finite ("Builds[3].Amount"); empty when every
// value is.
template <Record T>
std::string first_non_finite(const T& record) {
    detail::FiniteFinder finder;
    walk(record, finder);
    return finder.path;
}

}  // namespace platform::json
