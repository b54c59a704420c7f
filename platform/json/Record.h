#pragma once
// How a record takes part in the JSON layers. A record declares each field once, in declaration
// order, and the writers, the readers and member-by-name access all walk that list:
//
//   struct TimeData {
//       int FirstTimeStamp = 0; /* ... */
//       template <class V> void visit(V& v) { v.field("FirstTimeStamp", FirstTimeStamp); /* ... */ }
//   };
//
// A record without a constructor without arguments that is read as a list element or map value
// declares its constructor: the parameter types and names in parameter order,
//
//   static constexpr platform::json::Ctor<int, int, int, int> json_ctor{
//       {"numLev", "currentCount", "baseCount", "maxCount"}};
//
// Such an element is built by that constructor: members of the text are matched to the
// parameter names without regard to case, a parameter without a member gets zero, empty or
// false, and members that match no parameter are then set on the built record by field name.

#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace platform::json {

template <class... Args>
struct Ctor {
    using ArgTuple = std::tuple<Args...>;
    std::array<std::string_view, sizeof...(Args)> names;

    constexpr bool all_named() const {
        for (std::string_view n : names)
            if (n.empty()) return false;
        return true;
    }
};

namespace detail {
struct ProbeVisitor {
    template <class T>
    void field(std::string_view, T&) {}
};
}  // namespace detail

template <class T>
concept Record = std::is_class_v<T> && requires(T& t, detail::ProbeVisitor& v) {
    t.visit(v);
};

template <class T>
concept ConstructedRecord = Record<T> && requires {
    T::json_ctor.names;
};

// Walks a record that is only read: visit() hands out references and never changes the record,
// and every reading visitor takes them as const.
template <class T, class V>
void walk(const T& record, V& visitor) {
    const_cast<T&>(record).visit(visitor);
}

namespace detail {
template <class M>
struct MemberFinder {
    std::string_view name;
    M* found = nullptr;
    template <class F>
    void field(std::string_view n, F& f) {
        if constexpr (std::is_same_v<F, M>) {
            if (!found && n == name) found = &f;
        }
    }
};
}  // namespace detail

// The field named `name` when it has type M, else null. Lets a caller reach a member by its name.
template <class M, Record T>
M* member_ptr(T& record, std::string_view name) {
    detail::MemberFinder<M> finder{name};
    record.visit(finder);
    return finder.found;
}

// ASCII case folding is all the names of the layouts need (the other names are Chinese).
constexpr bool equals_ignore_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace platform::json
