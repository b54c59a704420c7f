/*
 * Resolves a key to a reference into the current save record; the savers assign through that
 * reference and the loaders copy the value out of it, so both fail in the same way on a bad key.
 */
#include "remake/core/Storage.h"

#include <stdexcept>

#include "platform/json/Record.h"
#include "remake/core/MySave.h"

namespace Tindrel1EX {

namespace {

template <class T>
T& Member(std::string_view key) {
    // Checked first because the lookup below dereferences Instance; a call before the save is
    // loaded throws std::logic_error.
    if (!MySave::Instance) throw std::logic_error("the save record is not loaded yet");
    T* member = platform::json::member_ptr<T>(*MySave::Instance, key);
    if (!member) throw std::invalid_argument("the save record has no member \"" + std::string(key) + "\" of this type");
    return *member;
}

}  // namespace

void Storage::SaveToMySave(std::string_view key, int value) { Member<int>(key) = value; }
void Storage::SaveToMySave(std::string_view key, double value) { Member<double>(key) = value; }
void Storage::SaveToMySave(std::string_view key, bool value) { Member<bool>(key) = value; }
void Storage::SaveToMySave(std::string_view key, const std::string& value) { Member<std::string>(key) = value; }

// The passed default is never returned: a key without a matching member throws.
int Storage::LoadFromMySave(std::string_view key, int) { return Member<int>(key); }
double Storage::LoadFromMySave(std::string_view key, double) { return Member<double>(key); }
bool Storage::LoadFromMySave(std::string_view key, bool) { return Member<bool>(key); }
std::string Storage::LoadFromMySave(std::string_view key, const std::string&) { return Member<std::string>(key); }

}  // namespace Tindrel1EX
