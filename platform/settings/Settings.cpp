/*
 * Builds the game's settings from defaults, a JSON file and command-line overrides, and keeps the
 * current ones in one process-wide slot. A static table ties each dotted key to a member of
 * Settings, and reading, writing, overriding and logging all walk it. LoadForRun is the full path:
 * load or create the file, apply the overrides, then check the rules that span several values. It
 * only returns the result; Current() changes when SetCurrent is called with it. Bad keys and
 * values are reported as SettingsError.
 */
#include "platform/settings/Settings.h"

#include "engine/FileSystem.h"
#include "platform/settings/ServiceAddress.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <sstream>

namespace platform::settings {

namespace {

// Tells which of a row's three accessors is set and may be called.
enum class Kind { Text, Int, OptionalText };

// Far above any settings file a person writes; a larger one is not a settings file.
constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;

// "cloud.version.newest" becomes "/cloud/version/newest". Keys must not hold "/" or "~", which
// have a meaning of their own in a JSON pointer.
nlohmann::json::json_pointer PointerOf(std::string_view dotted) {
    std::string path = "/";
    for (char c : dotted) path += (c == '.') ? '/' : c;
    return nlohmann::json::json_pointer(path);
}

// The whole text must be the number: "-1" passes, while "12x", "+5", " 5" and a value too large
// for an int are refused. The message names the key but not the text given.
int ParseInt(std::string_view key, std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw SettingsError("setting " + std::string(key) + " needs a whole number");
    return value;
}

// The value at a dotted key, or null when absent. A group that is not an object cannot hold
// the key, which is reported rather than ignored.
const nlohmann::json* Lookup(const nlohmann::json& root, std::string_view dotted) {
    const nlohmann::json* node = &root;
    size_t start = 0;
    // For "cloud.version.newest" the dots are at 5 and 13, so the parts are "cloud", "version" and
    // "newest"; the last has no dot after it, and its node is returned.
    while (true) {
        const size_t dot = dotted.find('.', start);
        const std::string part(dotted.substr(start, dot == std::string_view::npos ? dotted.npos : dot - start));
        // Tested at each level before the search, so {"cloud": null} throws for "cloud.kind",
        // while {} just reports the key as absent. The type of the final value is left to
        // FromJson.
        if (!node->is_object()) throw SettingsError("setting " + std::string(dotted) + ": its group is not an object");
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string_view::npos) return node;
        start = dot + 1;
    }
}

}  // namespace

// One row per value: the single list that the file reader, the writer, --set and the log walk.
struct Settings::Field {
    // Each row sets only the accessor that matches its kind. The accessors take the Settings
    // object as an argument, so one shared table serves every instance.
    const char* key;
    Kind kind;
    // Affects only the log text; ToJson writes the real value, since the file has to load back.
    bool secret;
    std::string* (*text)(Settings&) = nullptr;
    int* (*number)(Settings&) = nullptr;
    std::optional<std::string>* (*optional_text)(Settings&) = nullptr;
};

const std::vector<Settings::Field>& Settings::Fields() {
    using S = Settings;
    // Row order is the order of Keys() and of the log lines. A new row must put its accessor in
    // the position of its kind, with nullptr in the places before it.
    static const std::vector<Field> fields = {
        {"store.client_id", Kind::Text, false, [](S& s) { return &s.client_id_; }},
        {"store.client_token", Kind::Text, true, [](S& s) { return &s.client_token_; }},
        {"store.server_address", Kind::Text, false, [](S& s) { return &s.server_address_; }},
        {"store.region", Kind::Text, false, [](S& s) { return &s.region_; }},
        {"v2.account_id", Kind::Text, false, [](S& s) { return &s.v2_account_id_; }},
        {"net_time.address", Kind::Text, false, [](S& s) { return &s.net_time_address_; }},
        {"cloud.kind", Kind::Text, false, [](S& s) { return &s.cloud_kind_; }},
        {"cloud.database", Kind::Text, false, [](S& s) { return &s.cloud_database_; }},
        {"cloud.address", Kind::Text, false, [](S& s) { return &s.cloud_address_; }},
        {"cloud.app_id", Kind::Text, false, [](S& s) { return &s.cloud_app_id_; }},
        {"cloud.timeout_seconds", Kind::Int, false, nullptr, [](S& s) { return &s.cloud_timeout_seconds_; }},
        {"cloud.version.newest", Kind::Int, false, nullptr, [](S& s) { return &s.version_seed_.newest; }},
        {"cloud.version.lowest", Kind::Int, false, nullptr, [](S& s) { return &s.version_seed_.lowest; }},
        {"cloud.version.forced", Kind::Int, false, nullptr, [](S& s) { return &s.version_seed_.forced; }},
        {"cloud.version.ranking_size", Kind::Int, false, nullptr, [](S& s) { return &s.version_seed_.ranking_size; }},
        {"realname.result_code", Kind::Int, false, nullptr, [](S& s) { return &s.realname_code_; }},
        {"remake.accepted_checksum", Kind::OptionalText, false, nullptr, nullptr,
         [](S& s) { return &s.accepted_checksum_; }},
        {"v2.accepted_checksum", Kind::OptionalText, true, nullptr, nullptr,
         [](S& s) { return &s.v2_accepted_checksum_; }},
        {"remake.game_name", Kind::Text, false, [](S& s) { return &s.game_name_; }},
        {"remake.community_group", Kind::Text, false, [](S& s) { return &s.community_group_; }},
        {"classic.explore_roll", Kind::Int, false, nullptr, [](S& s) { return &s.explore_roll_; }},
    };
    return fields;
}

// These values stand for keys that the file leaves out, and they are what a first run writes to
// disk.
Settings::Settings()
    : client_id_("vutrakesmo4bxhlpzc"),
      client_token_("Tb7wXe2RkPz9GmVa4NcQ6dHs1YuLf8JtEoWn3KiB"),
      server_address_("https://store.tindrel.invalid"),
      region_("China"),
      v2_account_id_("9ce1b7a3f08d6e2c5b4a7f19"),
      net_time_address_("https://www.baidu.com/"),
      cloud_kind_("embedded"),
      cloud_database_("cloud.sqlite3"),
      cloud_app_id_("tindrel"),
      cloud_timeout_seconds_(5),
      realname_code_(500),
      game_name_("Tindrel"),
      community_group_("暂无"),
      explore_roll_(-1) {}

namespace {

// An empty result means the address is good, because the parser writes a reason only when it
// refuses.
std::string CloudAddressProblem(const std::string& address) {
    std::string problem;
    ParseServiceAddress(address, &problem);
    return problem;
}

// Rules that hold whichever way a value arrives (file or command line).
void CheckValue(std::string_view key, const std::string* text, const std::optional<std::string>* optional_text) {
    // Callers pass one of the two pointers and null for the other, so each test checks its pointer
    // before reading through it.
    if (key == "cloud.kind" && text && *text != "embedded" && *text != "hosted")
        throw SettingsError("setting cloud.kind must be \"embedded\" or \"hosted\"");
    // An empty address is allowed here because only the hosted kind needs one; CheckTogether
    // settles that once both values are known.
    if (key == "cloud.address" && text && !text->empty()) {
        if (const std::string why = CloudAddressProblem(*text); !why.empty())
            throw SettingsError("setting cloud.address: " + why);
    }
    if (key == "cloud.app_id" && text && text->empty()) throw SettingsError("setting cloud.app_id must not be empty");
    if (key == "cloud.database" && text && text->empty())
        throw SettingsError("setting cloud.database must not be empty");
    // An unset value passes. An empty JSON string counts as set with size 0 and is refused,
    // whereas an empty --set value unsets the key before it gets here.
    if (optional_text && optional_text->has_value() && (*optional_text)->size() != 8)
        throw SettingsError("setting " + std::string(key) + " must be exactly 8 characters");
}

// Both limits are allowed: 1 and 120 pass, 0 and 121 do not. Other number keys have no range rule.
void CheckNumber(std::string_view key, int value) {
    if (key == "cloud.timeout_seconds" && (value < 1 || value > 120))
        throw SettingsError("setting cloud.timeout_seconds must be from 1 to 120");
}

}  // namespace

// Kept apart from Set because overrides arrive one at a time: cloud.kind=hosted may come before
// cloud.address, and a check after the first would refuse a valid pair.
void Settings::CheckTogether() const {
    if (CloudStoreKind() == CloudKind::Hosted && cloud_address_.empty())
        throw SettingsError("setting cloud.kind is \"hosted\" but cloud.address is empty: give the store's address");
}

void Settings::Set(std::string_view key, std::string_view value) {
    for (const Field& f : Fields()) {
        if (key != f.key) continue;
        switch (f.kind) {
            case Kind::Text: {
                std::string v(value);
                // Checked before it is stored, so a refused text leaves the old value in place.
                CheckValue(key, &v, nullptr);
                *f.text(*this) = std::move(v);
                return;
            }
            case Kind::Int:
                *f.number(*this) = ParseInt(key, value);
                CheckNumber(key, *f.number(*this));
                return;
            case Kind::OptionalText: {
                // An empty value unsets it again.
                std::optional<std::string> v;
                if (!value.empty()) v = std::string(value);
                CheckValue(key, nullptr, &v);
                *f.optional_text(*this) = std::move(v);
                return;
            }
        }
    }
    // Reached only when no row has this key, since each case above returns.
    throw SettingsError("unknown setting " + std::string(key));
}

std::string Settings::DescribeForLog() const {
    std::ostringstream out;
    // The accessors take a non-const Settings; this method only reads through the pointers they
    // return.
    auto& self = const_cast<Settings&>(*this);
    for (const Field& f : Fields()) {
        out << f.key << " = ";
        // Comes before the kind tests, so a secret optional value prints the same whether it is
        // set or not.
        if (f.secret) {
            out << "(hidden)";
        } else if (f.kind == Kind::Text) {
            // Dumping as JSON adds quotes and escapes line breaks, so a value cannot spill into a
            // second log line. It also tells a text "(unset)" from a value that is not set.
            out << nlohmann::json(*f.text(self)).dump();
        } else if (f.kind == Kind::Int) {
            out << *f.number(self);
        } else {
            const auto& v = *f.optional_text(self);
            out << (v ? nlohmann::json(*v).dump() : "(unset)");
        }
        out << '\n';
    }
    return out.str();
}

nlohmann::json Settings::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    auto& self = const_cast<Settings&>(*this);
    for (const Field& f : Fields()) {
        // Indexing by pointer creates the groups on the way: the first cloud key makes the "cloud"
        // object, and later ones join it.
        auto& slot = json[PointerOf(f.key)];
        if (f.kind == Kind::Text) {
            slot = *f.text(self);
        } else if (f.kind == Kind::Int) {
            slot = *f.number(self);
        } else {
            const auto& v = *f.optional_text(self);
            // Writing null keeps the key visible in the file, and FromJson reads null back as
            // unset.
            slot = v ? nlohmann::json(*v) : nlohmann::json(nullptr);
        }
    }
    return json;
}

Settings Settings::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw SettingsError("settings file must hold a JSON object");
    // Starts from the defaults and walks the table rather than the file, so absent keys keep their
    // default and unknown keys in the file are ignored.
    Settings s;
    for (const Field& f : Fields()) {
        const nlohmann::json* value = Lookup(json, f.key);
        if (!value) continue;
        switch (f.kind) {
            case Kind::Text:
                if (!value->is_string()) throw SettingsError("setting " + std::string(f.key) + " must be a text");
                *f.text(s) = value->get<std::string>();
                CheckValue(f.key, f.text(s), nullptr);
                break;
            case Kind::Int:
                // A value with a fraction part, even 5.0, is not an integer to the parser. The
                // comparison catches narrowing: 3000000000 becomes -1294967296 as an int, which
                // differs, so it is refused.
                if (!value->is_number_integer() || value->get<long long>() != static_cast<long long>(value->get<int>()))
                    throw SettingsError("setting " + std::string(f.key) + " must be a whole number");
                *f.number(s) = value->get<int>();
                CheckNumber(f.key, *f.number(s));
                break;
            case Kind::OptionalText:
                // Null differs from an absent key: null clears the value, while absence keeps the
                // default.
                if (value->is_null()) {
                    f.optional_text(s)->reset();
                } else if (value->is_string()) {
                    *f.optional_text(s) = value->get<std::string>();
                } else {
                    throw SettingsError("setting " + std::string(f.key) + " must be a text or null");
                }
                CheckValue(f.key, nullptr, f.optional_text(s));
                break;
        }
    }
    return s;
}

std::vector<std::string> Settings::Keys() {
    std::vector<std::string> keys;
    for (const Field& f : Fields()) keys.emplace_back(f.key);
    return keys;
}

// With the data folder "/data", "cloud.sqlite3" gives "/data/cloud.sqlite3"; an absolute path is
// used as it is.
std::filesystem::path Settings::CloudDatabasePath(const std::filesystem::path& data_folder) const {
    std::filesystem::path p(cloud_database_);
    return p.is_absolute() ? p : data_folder / p;
}

namespace {

// Writes `text` to `file` through a temporary file created 0600, flushed and renamed, so the
// secret is never readable by others, not even for a moment, and no half file is left behind.
void WriteOwnerOnly(const std::filesystem::path& file, const std::string& text) {
    // A bare file name has no parent path, so there is no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The temporary file sits beside the target because rename works only within one file system.
    const std::string tmp = file.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw SettingsError("cannot create settings file " + tmp + ": " + std::strerror(errno));
    ::fchmod(fd, 0600);  // O_CREAT keeps the mode of a leftover file; make it owner-only again
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        // A write may take fewer bytes than asked. The pointer and the count move on by what was
        // taken, and the loop sends the rest; a call interrupted by a signal is simply repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The reason is copied first because close and unlink may change errno.
            const std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            throw SettingsError("cannot write settings file " + tmp + ": " + why);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // Flushed before the rename, so the final name does not come to point at data that has not
    // reached the disk. The result of close counts too, as it can report a late write error.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        throw SettingsError("cannot write settings file " + tmp + ": " + why);
    }
    // Rename replaces the target in one step: another reader sees the old file or the complete new
    // one.
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        throw SettingsError("cannot write settings file " + file.string() + ": " + why);
    }
}

}  // namespace

// An absent file is created from the defaults, and those are returned without reading the file
// back. An existing file is read, parsed and checked but not rewritten.
Settings LoadOrCreate(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        // An absent file gives false with no error. False with an error means the path could not
        // be examined, and that must not be taken for a first run.
        if (ec) throw SettingsError("cannot reach settings file " + file.string() + ": " + ec.message());
        Settings defaults;
        WriteOwnerOnly(file, defaults.ToJson().dump(2) + "\n");
        return defaults;
    }
    std::string text;
    try {
        text = engine::File::ReadAllText(file, kMaxSettingsBytes);
    } catch (const engine::IOError& e) {
        throw SettingsError(std::string("cannot read settings file: ") + e.what());
    }
    nlohmann::json json;
    try {
        // Parsed apart from FromJson so that broken syntax can be reported by its byte position.
        // The parse_error handler must stay ahead of the general one, which is its base class and
        // would catch it first.
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's message quotes no content, only the position.
        throw SettingsError("settings file " + file.string() + " is not valid JSON (byte " + std::to_string(e.byte) +
                            ")");
    } catch (const nlohmann::json::exception&) {
        // A number beyond a double (1e999); this message would quote it, so it is not passed on.
        throw SettingsError("settings file " + file.string() + " holds a number out of range");
    }
    try {
        return Settings::FromJson(json);
    } catch (const SettingsError& e) {
        // Thrown again to put the file's path in front, as FromJson knows only the key.
        throw SettingsError("settings file " + file.string() + ": " + e.what());
    }
}

// "--settings a.json --set cloud.kind=hosted play" gives the file a.json, one override and "play"
// in rest. Arguments it does not know go to rest in their order and are not refused. Keys are not
// checked here; Set does that later.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine result;
    auto take_override = [&](std::string_view text) {
        // Splits at the first "=", so "k=a=b" gives the value "a=b". "k=" gives an empty value,
        // which is allowed, but "=v" has no key and is refused.
        const auto eq = text.find('=');
        if (eq == std::string_view::npos || eq == 0) throw SettingsError("--set needs KEY=VALUE");
        result.overrides.emplace_back(std::string(text.substr(0, eq)), std::string(text.substr(eq + 1)));
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--settings" || arg == "--set") {
            if (i + 1 >= argc) throw SettingsError(std::string(arg) + " needs a value");
            // The next argument is taken as the value even if it starts with "--", and moving i on
            // keeps it from being read again as an option.
            const std::string_view value = argv[++i];
            if (arg == "--settings") {
                if (value.empty()) throw SettingsError("--settings needs a file");
                result.settings_file = std::filesystem::path(value);
            } else {
                take_override(value);
            }
        } else if (arg.starts_with("--settings=")) {
            const auto value = arg.substr(std::string_view("--settings=").size());
            if (value.empty()) throw SettingsError("--settings needs a file");
            result.settings_file = std::filesystem::path(value);
        } else if (arg.starts_with("--set=")) {
            take_override(arg.substr(std::string_view("--set=").size()));
        } else {
            result.rest.emplace_back(arg);
        }
    }
    return result;
}

// The file from the command line wins over the default name in the data folder. The overrides
// change only the returned settings; they are not written to the file.
Settings LoadForRun(const CommandLine& command_line, const std::filesystem::path& data_folder) {
    Settings s = LoadOrCreate(command_line.settings_file.value_or(data_folder / kSettingsFileName));
    // Applied in the order given, so the last --set of a key wins.
    for (const auto& [key, value] : command_line.overrides) s.Set(key, value);
    // Must follow the overrides: a file with the hosted kind and no address loads, and an override
    // may still supply the address.
    s.CheckTogether();
    return s;
}

namespace {
// Built with the defaults on first use, so Current() has values to give even before SetCurrent is
// called.
Settings& CurrentSlot() {
    static Settings current;
    return current;
}
}  // namespace

// The reference is to the slot itself, so one that was kept shows the new values after SetCurrent.
const Settings& Current() { return CurrentSlot(); }
void SetCurrent(Settings settings) { CurrentSlot() = std::move(settings); }

}  // namespace platform::settings
