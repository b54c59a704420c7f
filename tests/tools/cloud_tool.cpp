// The browser tests' way to arrange and read the embedded cloud store before and after a run of
// the program, through the store's own database layer (never raw SQL), as named accounts:
//   tindrel_cloud_tool FILE create CLASS ACCOUNT VALUES   prints the new object's id
//   tindrel_cloud_tool FILE update CLASS ID VALUES        as the account that owns the object
//   tindrel_cloud_tool FILE dump CLASS                    one JSON object per line, in creation order
// VALUES is a JSON object: whole numbers, doubles, texts, flags, {"date": "2024-03-01T09:00:00"}
// for a date, null to remove a key. Dumps write dates the same way and add "objectId", "owner".
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/cloud/SqliteObjectStore.h"

namespace {

using platform::cloud::Value;

Value FromJson(const nlohmann::json& j, const std::string& key) {
    if (j.is_null()) return Value();
    if (j.is_boolean()) return Value(j.get<bool>());
    if (j.is_number_integer()) return Value(j.get<std::int64_t>());
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_string()) return Value(j.get<std::string>());
    if (j.is_object() && j.contains("date"))
        return Value(platform::cloud::ConvertValue<engine::DateTime>(Value(j.at("date").get<std::string>()), key));
    throw std::invalid_argument("value of " + key + " is neither a number, a text, a flag nor a date");
}

nlohmann::json ToJson(const Value& v) {
    struct {
        nlohmann::json operator()(std::monostate) const { return nullptr; }
        nlohmann::json operator()(std::int64_t n) const { return n; }
        nlohmann::json operator()(double d) const { return d; }
        nlohmann::json operator()(const std::string& s) const { return s; }
        nlohmann::json operator()(bool b) const { return b; }
        nlohmann::json operator()(const engine::DateTime& d) const {
            return {{"date", platform::cloud::DateToText(d)}};
        }
    } visit;
    return std::visit(visit, v);
}

platform::cloud::PendingChanges Changes(const std::string& text) {
    platform::cloud::PendingChanges changes;
    const nlohmann::json values = nlohmann::json::parse(text);
    for (const auto& [key, value] : values.items()) changes.sets[key] = FromJson(value, key);
    return changes;
}

int Usage() {
    std::cerr << "usage: tindrel_cloud_tool FILE create CLASS ACCOUNT VALUES | update CLASS ID VALUES | dump CLASS\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return Usage();
    const std::string command = argv[2], class_name = argv[3];
    try {
        platform::cloud::SqliteObjectStore store(argv[1]);
        if (!store.usable()) throw std::runtime_error(store.problem());
        if (command == "create" && argc == 6) {
            std::cout << store.Save({class_name, "", argv[4], Changes(argv[5])}).object_id << "\n";
        } else if (command == "update" && argc == 6) {
            platform::cloud::CloudQuery query(class_name);
            query.WhereEqualTo(platform::cloud::kObjectIdKey, std::string(argv[4]));
            const auto found = store.Find(query);
            if (found.empty()) throw std::runtime_error(std::string("no object ") + argv[4]);
            store.Save({class_name, argv[4], found[0].owner, Changes(argv[5])});
        } else if (command == "dump" && argc == 4) {
            for (const auto& record : store.Find(platform::cloud::CloudQuery(class_name))) {
                nlohmann::json line{{"objectId", record.object_id}, {"owner", record.owner}};
                for (const auto& [key, value] : record.values) line[key] = ToJson(value);
                std::cout << line.dump() << "\n";
            }
        } else {
            return Usage();
        }
    } catch (const std::exception& e) {
        std::cerr << "tindrel_cloud_tool: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
