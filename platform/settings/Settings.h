#pragma once
// Run settings of the program: the values the game needs from outside and that no rule fixes.
//
// One JSON file in the data folder ("settings.json"), created with the defaults below on the first
// start and written with owner-only permissions (0600) because it holds the store client token.
// Keys are grouped; on the command line a value is named by its dotted path:
//
//   key                          type   default
//   store.client_id              text   vutrakesmo4bxhlpzc         (also the real-name game id)
//   store.client_token           text   Tb7wXe2RkPz9GmVa4NcQ6dHs1YuLf8JtEoWn3KiB   (secret)
//   store.server_address         text   https://store.tindrel.invalid
//   store.region                 text   China
//   v2.account_id                text   9ce1b7a3f08d6e2c5b4a7f19   (the one account that opens V2)
//   net_time.address             text   https://www.baidu.com/   (an HTTPS site whose answers carry
//                                              a "Date" header; empty: no request is made and the
//                                              time check fails at once, as with no network)
//   cloud.kind                   text   embedded   (embedded: SQLite in the data folder, this
//                                              machine only; hosted: a shared store at cloud.address)
//   cloud.database               text   cloud.sqlite3   (relative paths are inside the data folder)
//   cloud.address                text   ""   (the hosted store's URL, e.g. https://host/parse; plain
//                                              http only to 127.0.0.1, ::1 or localhost; needed
//                                              when cloud.kind is hosted)
//   cloud.app_id                 text   tindrel   (the hosted store's application id)
//   cloud.timeout_seconds        int    5   (the hosted store: connecting, and each answer; 1 to 120)
//   cloud.version.newest         int    35
//   cloud.version.lowest         int    35
//   cloud.version.forced         int    35
//   cloud.version.ranking_size   int    10
//   realname.result_code         int    500  (500 passes; any other code fails the check)
//   remake.accepted_checksum     text   null (unset; else exactly 8 characters)
//   v2.accepted_checksum         text   null (unset; else exactly 8 characters; never shown)
//   remake.game_name             text   Tindrel   (named in the help page's community topic)
//   remake.community_group       text   暂无      (the players' chat group shown there)
//   classic.explore_roll         int    -1   (a random roll; 0 to 9999: every expedition of the
//                                              classic chapter rolls this, for a scripted game)
//
// A key missing from the file takes its default; an unknown key is ignored. The client token is
// never logged or shown: DescribeForLog() and every error message leave it out. Settings that
// only make sense together are checked by CheckTogether() (LoadForRun calls it), so a hosted
// store without an address is a settings error at start.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::settings {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class CloudKind { Embedded, Hosted };

// Seed of the cloud version record, written when the store holds none.
struct VersionSeed {
    int newest = 35;
    int lowest = 35;
    int forced = 35;
    int ranking_size = 10;
    bool operator==(const VersionSeed&) const = default;
};

class Settings {
public:
    Settings();  // the defaults

    const std::string& StoreClientId() const { return client_id_; }
    // Secret: hand it only to the store layer; never log or display it.
    const std::string& StoreClientToken() const { return client_token_; }
    const std::string& StoreServerAddress() const { return server_address_; }
    const std::string& StoreRegion() const { return region_; }
    const std::string& V2AccountId() const { return v2_account_id_; }
    const std::string& NetTimeAddress() const { return net_time_address_; }
    CloudKind CloudStoreKind() const { return cloud_kind_ == "hosted" ? CloudKind::Hosted : CloudKind::Embedded; }
    const std::string& CloudDatabase() const { return cloud_database_; }
    const std::string& CloudAddress() const { return cloud_address_; }
    const std::string& CloudAppId() const { return cloud_app_id_; }
    int CloudTimeoutSeconds() const { return cloud_timeout_seconds_; }
    // The database file: cloud.database, taken inside `data_folder` when relative.
    std::filesystem::path CloudDatabasePath(const std::filesystem::path& data_folder) const;
    const VersionSeed& VersionRecordSeed() const { return version_seed_; }
    int RealNameResultCode() const { return realname_code_; }
    const std::optional<std::string>& RemakeAcceptedChecksum() const { return accepted_checksum_; }
    // Stands in for a V2 save's checksum: never log or display it.
    const std::optional<std::string>& V2AcceptedChecksum() const { return v2_accepted_checksum_; }
    const std::string& RemakeGameName() const { return game_name_; }
    const std::string& RemakeCommunityGroup() const { return community_group_; }
    // The classic expeditions' roll when it is from 0 to 9999; any other value means a random roll.
    int ClassicExploreRoll() const { return explore_roll_; }

    // Sets one value from its text form (`--set key=value`). Throws SettingsError for an unknown
    // key or a value of the wrong form; the message never repeats the value.
    void Set(std::string_view key, std::string_view value);

    // Rules across keys (a hosted store needs its address). Throws SettingsError.
    void CheckTogether() const;

    // Every key with its value, the client token replaced by "(hidden)".
    std::string DescribeForLog() const;

    // The file form (token included: only for writing the owner-only file).
    nlohmann::json ToJson() const;
    // Reads the file form; missing keys keep their defaults. Throws SettingsError on a wrong type.
    static Settings FromJson(const nlohmann::json& json);

    // Every dotted key, in file order.
    static std::vector<std::string> Keys();

private:
    struct Field;
    static const std::vector<Field>& Fields();

    std::string client_id_;
    std::string client_token_;
    std::string server_address_;
    std::string region_;
    std::string v2_account_id_;
    std::string net_time_address_;
    std::string cloud_kind_;
    std::string cloud_database_;
    std::string cloud_address_;
    std::string cloud_app_id_;
    int cloud_timeout_seconds_;
    VersionSeed version_seed_;
    int realname_code_;
    std::optional<std::string> accepted_checksum_;
    std::optional<std::string> v2_accepted_checksum_;
    std::string game_name_;
    std::string community_group_;
    int explore_roll_;
};

// File name inside the data folder.
inline constexpr const char* kSettingsFileName = "settings.json";

// Reads `file`, or creates it with the defaults (mode 0600, written atomically) when it does not
// exist. An unreadable or malformed file is reported (SettingsError) and never overwritten.
Settings LoadOrCreate(const std::filesystem::path& file);

// The options the program takes for its settings:
//   --settings FILE      use FILE instead of <data folder>/settings.json (also --settings=FILE)
//   --set KEY=VALUE      override one value for this run only, repeatable (also --set=KEY=VALUE)
// Every other argument is left in `rest`, in order, for the program's own options.
struct CommandLine {
    std::optional<std::filesystem::path> settings_file;
    std::vector<std::pair<std::string, std::string>> overrides;
    std::vector<std::string> rest;
};
// Throws SettingsError for an option without its value or a --set without "=".
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The settings of this run: the chosen file (created when missing), then the overrides in order,
// then CheckTogether().
Settings LoadForRun(const CommandLine& command_line, const std::filesystem::path& data_folder);

// Process-wide settings, installed by the program at start (before any service starts) and by
// tests; until then the defaults. Read on the main thread; services copy what they need.
const Settings& Current();
void SetCurrent(Settings settings);

}  // namespace platform::settings
