#pragma once
// Shared utilities: checksum text, network time, button factory.
//
// - CRC16: CRC-16/MODBUS (register 0xFFFF, reflected polynomial 0xA001, no final xor) as
//   {high byte, low byte}; empty input gives {0, 0}.
// - ToCRC16: CRC16 of the text's UTF-8 bytes, both bytes as unpadded decimal numbers joined high
//   first, left-padded with '0' to 8 characters.
// - GetTime: one HTTP(S) GET of NetTimeAddress() with a new client per call, on a worker thread,
//   resuming on the main thread. The first "Date" header, read as an RFC 1123 date, gives that
//   instant in local time (the clock's offset); no header or an unreadable one gives
//   2000-01-01 00:00:00. A transport failure or a status outside 2xx fails the task.
//   Redirects are followed.
// - CreatBtn: instantiates the template at prefebpath as the last child of parent, names it
//   buttonname, sets the Text of its direct child "Text" to buttontext and (first form) adds
//   action1 to the button's click listeners. It checks nothing of its own: a missing template,
//   a root without a Button or no child "Text" throws (MissingResourceError /
//   MissingReferenceError), which ends the calling step.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Task.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace foundation {

class NetTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Pallurmono : public engine::Behaviour {
public:
    static std::string ToCRC16(std::string_view content);
    static std::array<std::uint8_t, 2> CRC16(std::span<const std::uint8_t> data);

    static engine::Task<engine::DateTime> GetTime();
    // The settings layer sets it at start-up.
    static void SetNetTimeAddress(std::string url);
    static std::string NetTimeAddress();
    static constexpr const char* kDefaultNetTimeAddress = "https://www.baidu.com/";

    static engine::ui::Button* CreatBtn(const std::string& buttonname, const std::string& buttontext,
                                        engine::GameObject* parent, const std::string& prefebpath,
                                        std::function<void()> action1);
    static engine::ui::Button* CreatBtn(const std::string& buttonname, const std::string& buttontext,
                                        engine::GameObject* parent, const std::string& prefebpath);

    // "Date" header value → local time; 2000-01-01 when it cannot be read.
    static engine::DateTime ParseHttpDate(std::string_view value, std::int64_t utcOffsetSeconds);

private:
    static engine::Task<engine::DateTime> GetNetTimeByHttp(std::string url);
};

}  // namespace foundation
