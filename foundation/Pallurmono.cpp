/*
 * Computes the checksum text, fetches the time from a web server's Date header and builds buttons
 * from templates. For the time, GetTime() copies the configured address, GetNetTimeByHttp() runs
 * the blocking request on a worker, and ParseHttpDate() reads the answer after the task resumes.
 * Failed requests surface as NetTimeError, whereas a missing or unreadable date is an ordinary
 * result, kNoDate, so callers have to handle both.
 */
#include "foundation/Pallurmono.h"

#include <httplib.h>

#include <cctype>
#include <mutex>
#include <optional>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

namespace foundation {

namespace {

// Guards AddressSlot(). Readers get a copy made under the lock, so a later change of address
// cannot touch a string in use.
std::mutex g_addressMutex;
std::string& AddressSlot() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static std::string address = Pallurmono::kDefaultNetTimeAddress;
    return address;
}

// Stands for "no readable date"; callers can compare against it.
const engine::DateTime kNoDate(2000, 1, 1);

struct UrlParts {
    std::string base;  // scheme://host[:port]
    std::string path;  // "/..." with the query
};

UrlParts SplitUrl(const std::string& url) {
    const std::size_t scheme = url.find("://");
    const std::size_t slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (slash == std::string::npos) return {url, "/"};
    return {url.substr(0, slash), url.substr(slash)};
}

// Runs on a worker thread: the request and nothing of the game.
std::optional<std::string> FetchDateHeader(const std::string& url) {
    if (url.empty()) throw NetTimeError("No network time address is set");
    const UrlParts parts = SplitUrl(url);
    httplib::Client client(parts.base);
    if (!client.is_valid()) throw NetTimeError("Network time address is not usable: " + url);
    // httplib does not follow redirects by default; a 301 would then fail the status check below.
    client.set_follow_location(true);
    // The game gives up on an answer after 10 s; the worker should not outlive that by much.
    client.set_connection_timeout(10, 0);
    client.set_read_timeout(10, 0);
    client.set_write_timeout(10, 0);
    const auto result = client.Get(parts.path);
    if (!result)
        throw NetTimeError("Network time request to " + url + " failed: " + httplib::to_string(result.error()));
    if (result->status < 200 || result->status > 299)
        throw NetTimeError("Network time request to " + url + " answered status " + std::to_string(result->status));
    if (!result->has_header("Date")) return std::nullopt;
    return result->get_header_value("Date");
}

// Reads up to digitsMax digits and removes them from s. With fewer than digitsMin it returns false
// and leaves s as it was, though out may have changed.
bool ReadInt(std::string_view& s, int digitsMin, int digitsMax, int& out) {
    int n = 0;
    out = 0;
    while (n < digitsMax && n < static_cast<int>(s.size()) && std::isdigit(static_cast<unsigned char>(s[n]))) {
        out = out * 10 + (s[n] - '0');
        ++n;
    }
    if (n < digitsMin) return false;
    s.remove_prefix(static_cast<std::size_t>(n));
    return true;
}

bool Expect(std::string_view& s, char c) {
    if (s.empty() || s.front() != c) return false;
    s.remove_prefix(1);
    return true;
}

void SkipSpaces(std::string_view& s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Takes the leading letters off s; the result is empty when s starts with something else, which
// then matches no name in the parser.
std::string_view Word(std::string_view& s) {
    std::size_t n = 0;
    while (n < s.size() && std::isalpha(static_cast<unsigned char>(s[n]))) ++n;
    std::string_view w = s.substr(0, n);
    s.remove_prefix(n);
    return w;
}

}  // namespace

std::array<std::uint8_t, 2> Pallurmono::CRC16(std::span<const std::uint8_t> data) {
    // Without this, empty input would return the untouched register, {255, 255}.
    if (data.empty()) return {0, 0};
    std::uint16_t crc = 0xFFFF;
    for (std::uint8_t byte : data) {
        crc ^= byte;
        // Handles the lowest bit first: a set bit is shifted out and the polynomial mixed in. The
        // single byte 0x00 ends as 0x40BF, returned as {0x40, 0xBF}.
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    }
    return {static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc & 0xFF)};
}

std::string Pallurmono::ToCRC16(std::string_view content) {
    const auto bytes = CRC16({reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
    std::string text = std::to_string(bytes[0]) + std::to_string(bytes[1]);
    // Two bytes give 2 to 6 digits, so the padding count cannot go below zero. "123456789" has the
    // CRC 0x4B37, bytes 75 and 55, and yields "00007555".
    return std::string(8 - text.size(), '0') + text;
}

void Pallurmono::SetNetTimeAddress(std::string url) {
    std::lock_guard lock(g_addressMutex);
    AddressSlot() = std::move(url);
}

std::string Pallurmono::NetTimeAddress() {
    std::lock_guard lock(g_addressMutex);
    return AddressSlot();
}

engine::Task<engine::DateTime> Pallurmono::GetTime() {
    // The address and the task are locals: no temporary with a destructor inside the co_await.
    std::string address = NetTimeAddress();
    engine::Task<engine::DateTime> request = GetNetTimeByHttp(std::move(address));
    co_return co_await request;
}

engine::Task<engine::DateTime> Pallurmono::GetNetTimeByHttp(std::string url) {
    // The lambda holds its own copy of the url, so the worker shares no string with the coroutine.
    auto request = engine::RunInBackground([url] { return FetchDateHeader(url); });
    const std::optional<std::string> date = co_await request;
    if (!date) co_return kNoDate;
    // The clock is read only here, after the await, and not on the worker.
    co_return ParseHttpDate(*date, engine::Clock::Current().UtcOffsetSeconds());
}

// Consumes s from left to right; each helper removes what it has read, so the order of the steps
// is the accepted format. Any mismatch ends in kNoDate. "Thu, 01 Jan 2015 12:00:00 +0800" with
// utcOffsetSeconds 3600 is 04:00 in UTC and returns 05:00.
engine::DateTime Pallurmono::ParseHttpDate(std::string_view s, std::int64_t utcOffsetSeconds) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    SkipSpaces(s);
    // Optional day of week: "Thu, ". It must be a day name but is not held against the date:
    // the date itself decides.
    int dayOfWeek = -1;
    if (!s.empty() && std::isalpha(static_cast<unsigned char>(s.front()))) {
        const std::string_view w = Word(s);
        for (int i = 0; i < 7; ++i)
            if (EqualsNoCase(w, kDays[i])) dayOfWeek = i;
        if (dayOfWeek < 0 || !Expect(s, ',')) return kNoDate;
        SkipSpaces(s);
    }
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // One or two digits are accepted for the day, while the time fields need exactly two.
    if (!ReadInt(s, 1, 2, day)) return kNoDate;
    SkipSpaces(s);
    const std::string_view monthWord = Word(s);
    int month = 0;
    for (int i = 0; i < 12; ++i)
        if (EqualsNoCase(monthWord, kMonths[i])) month = i + 1;
    if (month == 0) return kNoDate;
    SkipSpaces(s);
    if (!ReadInt(s, 4, 4, year)) return kNoDate;
    SkipSpaces(s);
    if (!ReadInt(s, 2, 2, hour) || !Expect(s, ':') || !ReadInt(s, 2, 2, minute) || !Expect(s, ':') ||
        !ReadInt(s, 2, 2, second))
        return kNoDate;
    SkipSpaces(s);
    std::int64_t zoneSeconds = 0;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        const int sign = s.front() == '-' ? -1 : 1;
        s.remove_prefix(1);
        int hhmm = 0;
        // The four digits are read as one number: "+0530" gives 530, so 5 hours and 30 minutes,
        // 19800 seconds.
        if (!ReadInt(s, 4, 4, hhmm) || hhmm % 100 > 59) return kNoDate;
        zoneSeconds = sign * ((hhmm / 100) * 3600 + (hhmm % 100) * 60);
    } else {
        // The zone is required: if the text ends after the seconds, Word() returns an empty view
        // and the date is refused.
        const std::string_view zone = Word(s);
        if (!EqualsNoCase(zone, "GMT") && !EqualsNoCase(zone, "UTC") && !EqualsNoCase(zone, "UT") &&
            !EqualsNoCase(zone, "Z"))
            return kNoDate;
    }
    SkipSpaces(s);
    // Leftover text makes the whole value unreadable, even after a complete date.
    if (!s.empty()) return kNoDate;
    // The digits were only checked for count, so an impossible date or time shows up here as
    // std::out_of_range and becomes kNoDate too.
    try {
        const engine::DateTime stated(year, month, day, hour, minute, second);
        return stated - engine::TimeSpan::FromSeconds(zoneSeconds) + engine::TimeSpan::FromSeconds(utcOffsetSeconds);
    } catch (const std::out_of_range&) {
        return kNoDate;
    }
}

engine::ui::Button* Pallurmono::CreatBtn(const std::string& buttonname, const std::string& buttontext,
                                         engine::GameObject* parent, const std::string& prefebpath,
                                         std::function<void()> action1) {
    // The listener is added only once the other form has returned a complete button.
    engine::ui::Button* button = CreatBtn(buttonname, buttontext, parent, prefebpath);
    button->onClick.AddListener(std::move(action1));
    return button;
}

engine::ui::Button* Pallurmono::CreatBtn(const std::string& buttonname, const std::string& buttontext,
                                         engine::GameObject* parent, const std::string& prefebpath) {
    const auto source = engine::Resources::LoadTemplate(prefebpath);
    engine::GameObject* object = engine::Instantiate(*source, parent);
    auto* button = object->GetComponent<engine::ui::Button>();
    if (!button) throw engine::MissingReferenceError("The template \"" + prefebpath + "\" has no Button on its root");
    object->SetName(buttonname);
    engine::GameObject* label = object->FindChild("Text");
    // A missing child and a child without a Text both end up null here and share the error below.
    auto* text = label ? label->GetComponent<engine::ui::Text>() : nullptr;
    if (!text)
        throw engine::MissingReferenceError("The template \"" + prefebpath + "\" has no child \"Text\" with a Text");
    text->SetText(buttontext);
    return button;
}

}  // namespace foundation
