#include "engine/ui/Snapshot.h"

#include <charconv>
#include <cmath>

namespace engine::ui {

const char* KindName(NodeKind kind) {
    switch (kind) {
        case NodeKind::Rect: return "rect";
        case NodeKind::Image: return "image";
        case NodeKind::Text: return "text";
        case NodeKind::Button: return "button";
        case NodeKind::Toggle: return "toggle";
        case NodeKind::Slider: return "slider";
        case NodeKind::ScrollView: return "scroll";
        case NodeKind::InputField: return "input";
    }
    return "rect";
}

namespace {

// Length of the valid UTF-8 sequence at s[i], 0 when invalid.
std::size_t Utf8Length(const std::string& s, std::size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    if (n == 2 && c < 0xC2) return 0;  // overlong
    if (n == 3) {
        auto c1 = static_cast<unsigned char>(s[i + 1]);
        if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) return 0;  // overlong, surrogate
    }
    if (n == 4) {
        auto c1 = static_cast<unsigned char>(s[i + 1]);
        if ((c == 0xF0 && c1 < 0x90) || c > 0xF4 || (c == 0xF4 && c1 >= 0x90)) return 0;
    }
    return n;
}

void AppendString(std::string& out, const std::string& s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20) {
            static const char* hex = "0123456789abcdef";
            if (c == '\n') out += "\\n";
            else if (c == '\t') out += "\\t";
            else if (c == '\r') out += "\\r";
            else { out += "\\u00"; out += hex[c >> 4]; out += hex[c & 15]; }
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else if (std::size_t n = Utf8Length(s, i); n != 0) {
            out.append(s, i, n);
            i += n;
        } else {
            out += "\xEF\xBF\xBD";  // broken byte: replacement character keeps the stream valid
            ++i;
        }
    }
    out += '"';
}

void AppendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) v = 0;
    char buf[32];
    // Canvas units: two decimals are more than the page can show.
    double r = std::round(v * 100) / 100;
    if (r == std::floor(r) && std::fabs(r) < 1e15) {
        auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(r));
        out.append(buf, res.ptr);
    } else {
        auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::general, 10);
        out.append(buf, res.ptr);
    }
}

void AppendUint(std::string& out, std::uint64_t v) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

void AppendColor(std::string& out, Rgba c) {
    static const char* hex = "0123456789abcdef";
    char buf[11] = {'"', '#'};
    const std::uint8_t parts[4] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < 4; ++i) {
        buf[2 + 2 * i] = hex[parts[i] >> 4];
        buf[3 + 2 * i] = hex[parts[i] & 15];
    }
    buf[10] = '"';
    out.append(buf, 11);
}

void Key(std::string& out, const char* key) {
    out += ",\"";
    out += key;
    out += "\":";
}

void Bool(std::string& out, const char* key, bool v) {
    Key(out, key);
    out += v ? "true" : "false";
}

}  // namespace

void AppendNodeJson(std::string& out, const UiNode& n) {
    out += "{\"id\":";
    AppendUint(out, n.id);
    Key(out, "p");
    AppendUint(out, n.parent);
    Key(out, "o");
    AppendUint(out, n.order);
    Key(out, "k");
    out += '"';
    out += KindName(n.kind);
    out += '"';
    Key(out, "n");
    AppendString(out, n.name);
    Key(out, "r");
    out += '[';
    AppendNumber(out, n.x);
    out += ',';
    AppendNumber(out, n.y);
    out += ',';
    AppendNumber(out, n.w);
    out += ',';
    AppendNumber(out, n.h);
    out += ']';
    if (n.scaleX != 1 || n.scaleY != 1) {
        Key(out, "s");
        out += '[';
        AppendNumber(out, n.scaleX);
        out += ',';
        AppendNumber(out, n.scaleY);
        out += ',';
        AppendNumber(out, n.pivotX);
        out += ',';
        AppendNumber(out, n.pivotY);
        out += ']';
    }
    if (n.hasImage) {
        Key(out, "img");
        AppendColor(out, n.image);
    }
    if (n.faded) Bool(out, "fade", true);
    if (n.hasText) {
        Key(out, "t");
        AppendString(out, n.text);
        Bool(out, "rich", n.rich);
        Key(out, "fs");
        AppendNumber(out, n.fontSize);
        Key(out, "tc");
        AppendColor(out, n.textColor);
        Key(out, "al");
        AppendUint(out, n.align);
        if (n.bold) Bool(out, "b", true);
    }
    switch (n.kind) {
        case NodeKind::Button:
            Bool(out, "ia", n.interactable);
            break;
        case NodeKind::Toggle:
            Bool(out, "ia", n.interactable);
            Bool(out, "on", n.isOn);
            if (n.group) {
                Key(out, "g");
                AppendUint(out, n.group);
            }
            break;
        case NodeKind::Slider:
            Bool(out, "ia", n.interactable);
            Key(out, "min");
            AppendNumber(out, n.minValue);
            Key(out, "max");
            AppendNumber(out, n.maxValue);
            Key(out, "v");
            AppendNumber(out, n.value);
            Bool(out, "whole", n.wholeNumbers);
            Key(out, "fc");
            AppendColor(out, n.fill);
            break;
        case NodeKind::ScrollView:
            Bool(out, "sh", n.horizontalScroll);
            Bool(out, "sv", n.verticalScroll);
            Key(out, "sp");
            out += '[';
            AppendNumber(out, n.scrollX);
            out += ',';
            AppendNumber(out, n.scrollY);
            out += ']';
            if (n.viewport) {
                Key(out, "vp");
                AppendUint(out, n.viewport);
            }
            break;
        case NodeKind::InputField:
            Bool(out, "ia", n.interactable);
            Key(out, "ph");
            AppendString(out, n.placeholder);
            if (n.password) Bool(out, "pw", true);
            if (n.characterLimit) {
                Key(out, "lim");
                AppendUint(out, n.characterLimit);
            }
            break;
        default:
            break;
    }
    out += '}';
}

}  // namespace engine::ui
