#pragma once
// Lenient readers of the save layouts: members in any order and with any white space, unknown
// members ignored, missing members keep the value the record already holds (its construction
// default), list elements built from their constructor (see Record.h). A text that is not JSON,
// a value of the wrong type, an array of the wrong length or a number out of range throws
// ReadError; the record may then be partly read and should be dropped by the caller.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/json/Document.h"
#include "platform/json/Writer.h"

namespace platform::json {

template <class T>
void read_value(const Document& doc, const Node& node, T& out);

namespace detail {

[[noreturn]] void type_error(const Node& node, const char* expected);
void read_float_node(const Node& node, float& out);
void read_double_node(const Node& node, double& out);

template <class I>
void read_integer(const Node& node, I& out) {
    if (node.kind != Kind::Number || !node.flag) type_error(node, "an integer");
    I value{};
    const char* first = node.text.data();
    const char* last = first + node.text.size();
    auto r = std::from_chars(first, last, value);
    if (r.ec != std::errc() || r.ptr != last)
        throw ReadError(sizeof(I) == 4 ? "integer out of range for 32 bits" : "integer out of range for 64 bits",
                        node.offset);
    out = value;
}

template <class T>
T read_element(const Document& doc, const Node& node);

// Sets the field whose name is `key` (exact match) from `value`.
struct FieldSetter {
    const Document& doc;
    std::string_view key;
    const Node& value;
    bool done = false;
    template <class F>
    void field(std::string_view name, F& f) {
        if (done || name != key) return;
        done = true;
        try {
            read_value(doc, value, f);
        } catch (ReadError& e) {
            e.prepend(name);
            throw;
        }
    }
};

template <class T>
void populate(const Document& doc, const Node& node, T& record) {
    if (node.kind != Kind::Object) type_error(node, "an object");
    const auto entries = doc.entries(node);
    for (std::size_t i = 0; i < entries.size(); i += 2) {
        FieldSetter setter{doc, doc.node(entries[i]).text, doc.node(entries[i + 1])};
        record.visit(setter);
    }
}

template <class Tuple, std::size_t... I>
void read_argument(const Document& doc, const Node& value, Tuple& args, std::size_t index, std::index_sequence<I...>) {
    ((I == index ? read_value(doc, value, std::get<I>(args)) : void()), ...);
}

template <ConstructedRecord T>
T construct(const Document& doc, const Node& node) {
    constexpr auto& ctor = T::json_ctor;
    static_assert(ctor.all_named(), "every constructor parameter needs its name");
    using Tuple = typename std::remove_cvref_t<decltype(ctor)>::ArgTuple;
    constexpr std::size_t count = std::tuple_size_v<Tuple>;
    if (node.kind != Kind::Object) type_error(node, "an object");
    const auto entries = doc.entries(node);
    auto param_of = [&](std::string_view key) -> std::size_t {
        for (std::size_t p = 0; p < count; ++p)
            if (equals_ignore_case(ctor.names[p], key)) return p;
        return count;
    };
    Tuple args{};
    for (std::size_t i = 0; i < entries.size(); i += 2) {
        const std::string_view key = doc.node(entries[i]).text;
        const std::size_t p = param_of(key);
        if (p == count) continue;
        try {
            read_argument(doc, doc.node(entries[i + 1]), args, p, std::make_index_sequence<count>());
        } catch (ReadError& e) {
            e.prepend(key);
            throw;
        }
    }
    T record = std::make_from_tuple<T>(std::move(args));
    for (std::size_t i = 0; i < entries.size(); i += 2) {
        const std::string_view key = doc.node(entries[i]).text;
        if (param_of(key) != count) continue;
        FieldSetter setter{doc, key, doc.node(entries[i + 1])};
        record.visit(setter);
    }
    return record;
}

template <class T>
T read_element(const Document& doc, const Node& node) {
    if constexpr (ConstructedRecord<T>) {
        return construct<T>(doc, node);
    } else {
        T value{};
        read_value(doc, node, value);
        return value;
    }
}

template <class T>
void read_sequence_element(const Document& doc, const Node& node, std::size_t index, T& into) {
    try {
        into = read_element<T>(doc, node);
    } catch (ReadError& e) {
        e.prepend("[" + std::to_string(index) + "]");
        throw;
    }
}

bool parse_map_key(std::string_view text, int& key);

}  // namespace detail

template <class T>
void read_value(const Document& doc, const Node& node, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (node.kind != Kind::Bool) detail::type_error(node, "true or false");
        out = node.flag;
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        detail::read_integer(node, out);
    } else if constexpr (std::is_same_v<T, double>) {
        detail::read_double_node(node, out);
    } else if constexpr (std::is_same_v<T, float>) {
        detail::read_float_node(node, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // A null text reads as empty: the record has no null for it.
        if (node.kind == Kind::Null) out.clear();
        else if (node.kind == Kind::String) out.assign(node.text);
        else detail::type_error(node, "a string");
    } else if constexpr (detail::is_optional<T>::value) {
        if (node.kind == Kind::Null) {
            out.reset();
        } else {
            typename T::value_type v{};
            read_value(doc, node, v);
            out = std::move(v);
        }
    } else if constexpr (detail::is_vector<T>::value) {
        if (node.kind != Kind::Array) detail::type_error(node, "an array");
        const auto entries = doc.entries(node);
        T result;
        result.reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            try {
                result.push_back(detail::read_element<typename T::value_type>(doc, doc.node(entries[i])));
            } catch (ReadError& e) {
                e.prepend("[" + std::to_string(i) + "]");
                throw;
            }
        }
        out = std::move(result);
    } else if constexpr (detail::is_array<T>::value) {
        if (node.kind != Kind::Array) detail::type_error(node, "an array");
        const auto entries = doc.entries(node);
        if (entries.size() != out.size())
            throw ReadError(
                "expected " + std::to_string(out.size()) + " elements, found " + std::to_string(entries.size()),
                node.offset);
        T result{};
        for (std::size_t i = 0; i < entries.size(); ++i)
            detail::read_sequence_element(doc, doc.node(entries[i]), i, result[i]);
        out = std::move(result);
    } else if constexpr (detail::is_map<T>::value) {
        if (node.kind != Kind::Object) detail::type_error(node, "an object");
        const auto entries = doc.entries(node);
        T result;
        for (std::size_t i = 0; i < entries.size(); i += 2) {
            const Node& key = doc.node(entries[i]);
            int k = 0;
            if (!detail::parse_map_key(key.text, k)) throw ReadError("map key is not a 32-bit integer", key.offset);
            try {
                result.set(k, detail::read_element<typename T::mapped_type>(doc, doc.node(entries[i + 1])));
            } catch (ReadError& e) {
                e.prepend("[\"" + std::string(key.text) + "\"]");
                throw;
            }
        }
        out = std::move(result);
    } else if constexpr (Record<T>) {
        detail::populate(doc, node, out);
    } else {
        static_assert(sizeof(T) == 0, "type not supported by the JSON layouts");
    }
}

// Reads `text` into `record`, which keeps whatever the text does not name. Returns false, leaving
// the record untouched, when the text holds no record: empty, only blanks, or the JSON null.
// Throws ReadError for anything else that is not a JSON object of the record.
template <Record T>
bool read_into(T& record, std::string_view text) {
    const Document doc = Document::parse(text);
    if (!doc.has_root() || doc.root().kind == Kind::Null) return false;
    read_value(doc, doc.root(), record);
    return true;
}

}  // namespace platform::json
