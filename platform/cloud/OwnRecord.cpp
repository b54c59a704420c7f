/*
 * Picks out, from objects already found, those whose owner is the signed-in account, and counts
 * the others; one shared test decides both.
 */
#include "platform/cloud/OwnRecord.h"

namespace platform::cloud {

namespace {
// Without the empty check, an ownerless record would match when nobody is signed in.
bool Made(const CloudObject& record, const std::string& account) {
    return !account.empty() && record.Owner() == account;
}
}  // namespace

std::optional<CloudObject> OwnRecord(const std::vector<CloudObject>& found, const std::string& account) {
    for (const CloudObject& record : found)
        if (Made(record, account)) return record;
    return std::nullopt;
}

std::size_t ForeignRecords(const std::vector<CloudObject>& found, const std::string& account) {
    std::size_t n = 0;
    for (const CloudObject& record : found) n += !Made(record, account);
    return n;
}

}  // namespace platform::cloud
