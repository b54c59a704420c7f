#pragma once
// Values of cloud objects and how they convert when the game reads them.
//
// A key holds one of: nothing, a whole number (64-bit), a double, a text, a flag, a local
// date-time. Reading converts to the asked type:
//
//   asked      nothing        whole number    double            text                flag    date
//   int32      0              range-checked   nearest, halves   decimal text        0 / 1   fails
//                                             to even; range
//   int64      0              as is           as int32, wider   decimal text        0 / 1   fails
//   double     0              exact           as is             decimal text        0 / 1   fails
//   text       ""             decimal         shortest exact    as is               True /  ISO text
//                                             form                                  False
//   flag       false          not 0           not 0             true / false        as is   fails
//   date       0001-01-01     fails           fails             ISO date-time       fails   as is
//
// A conversion that fails (out of range, not a number, a date asked of a number...) throws
// CloudError with code ConversionFailed. Texts are parsed in the invariant form (no digit
// grouping); blanks around them are allowed.
#include <cstdint>
#include <string>
#include <variant>

#include "engine/DateTime.h"

namespace platform::cloud {

using Value = std::variant<std::monostate, std::int64_t, double, std::string, bool, engine::DateTime>;

// Readable type name for messages ("nothing", "number", "double", "text", "flag", "date").
const char* TypeName(const Value& value);

template <class T>
T ConvertValue(const Value& value, const std::string& key);

template <>
std::int32_t ConvertValue<std::int32_t>(const Value& value, const std::string& key);
template <>
std::int64_t ConvertValue<std::int64_t>(const Value& value, const std::string& key);
template <>
double ConvertValue<double>(const Value& value, const std::string& key);
template <>
std::string ConvertValue<std::string>(const Value& value, const std::string& key);
template <>
bool ConvertValue<bool>(const Value& value, const std::string& key);
template <>
engine::DateTime ConvertValue<engine::DateTime>(const Value& value, const std::string& key);

// "2024-03-01T09:00:00" (".1234567" fraction when there is one); the form texts are parsed from.
std::string DateToText(const engine::DateTime& date);

}  // namespace platform::cloud
