/*
 * Writes one UI node as a compact JSON object at the end of the caller's string. AppendNodeJson
 * puts the members common to all nodes first, then the optional ones, then those of the node's
 * kind; Members adds the comma and key, and the Append functions format the values. Many members
 * are left out at their default, so the reader has to take a missing key as that default. The
 * short keys and kind names are a contract with the page that reads them.
 */
#include "engine/ui/Snapshot.h"

#include <charconv>
#include <cmath>
#include <initializer_list>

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
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // when a new kind lacks a name.
    return "rect";
}

namespace {

// Length of the valid UTF-8 sequence at s[i], 0 when invalid.
std::size_t Utf8Length(const std::string& s, std::size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte give the length: 0xC3 >> 5 is 6, so 2 bytes. A continuation
    // byte such as 0x80 matches no pattern and gives 0.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // Rejects a sequence cut off by the end of the string before the loop reads its later bytes.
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
        // Refuses overlong forms below F0 90 and code points above U+10FFFF, which starts after F4
        // 8F.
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
            else {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            }
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else if (std::size_t n = Utf8Length(s, i); n != 0) {
            out.append(s, i, n);
            i += n;
        } else {
            out += "\xEF\xBF\xBD";  // broken byte: replacement character keeps the stream valid
            // Moves on by a single byte so that reading picks up again at the next valid
            // character: E2 82 41 gives two replacement characters and then "A".
            ++i;
        }
    }
    out += '"';
}

void AppendNumber(std::string& out, double v) {
    // JSON has no way to write NaN or infinity.
    if (!std::isfinite(v)) v = 0;
    char buf[32];
    // Canvas units: two decimals are more than the page can show.
    double r = std::round(v * 100) / 100;
    // Whole results are written without a decimal point, so 12.004 becomes 12, and -0.001 becomes
    // 0 rather than -0. The limit keeps the cast within the range of long long.
    if (r == std::floor(r) && std::fabs(r) < 1e15) {
        auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(r));
        out.append(buf, res.ptr);
    } else {
        // Ten significant digits hide the binary rounding error: 12.346 is written as 12.35.
        auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::general, 10);
        out.append(buf, res.ptr);
    }
}

void AppendUint(std::string& out, std::uint64_t v) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars adds no terminating zero, so the end comes from res.ptr. The largest 64-bit value
    // has 20 digits and fits the buffer.
    out.append(buf, res.ptr);
}

void AppendColor(std::string& out, Rgba c) {
    static const char* hex = "0123456789abcdef";
    // Exactly a quote, '#', eight hex digits and a quote, with no terminating zero, so the length
    // is passed on. Red 255, green 128, blue 0 and alpha 255 give "#ff8000ff".
    char buf[11] = {'"', '#'};
    const std::uint8_t parts[4] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < 4; ++i) {
        buf[2 + 2 * i] = hex[parts[i] >> 4];
        buf[3 + 2 * i] = hex[parts[i] & 15];
    }
    buf[10] = '"';
    out.append(buf, 11);
}

// Members of one JSON object, each after a comma (the object opens with "id").
struct Members {
    std::string& out;
    void Key(const char* key) {
        // The key goes out unescaped, so it must be a plain literal; text that can hold quotes
        // belongs in String's value.
        out += ",\"";
        out += key;
        out += "\":";
    }
    void Bool(const char* key, bool v) {
        Key(key);
        out += v ? "true" : "false";
    }
    void Number(const char* key, double v) {
        Key(key);
        AppendNumber(out, v);
    }
    void Numbers(const char* key, std::initializer_list<double> values) {
        Key(key);
        out += '[';
        bool first = true;
        for (double v : values) {
            if (!first) out += ',';
            first = false;
            AppendNumber(out, v);
        }
        out += ']';
    }
    void Uint(const char* key, std::uint64_t v) {
        Key(key);
        AppendUint(out, v);
    }
    void String(const char* key, const std::string& v) {
        Key(key);
        AppendString(out, v);
    }
    void Colour(const char* key, Rgba c) {
        Key(key);
        AppendColor(out, c);
    }
};

}  // namespace

void AppendNodeJson(std::string& out, const UiNode& n) {
    out += "{\"id\":";
    AppendUint(out, n.id);
    Members m{out};
    m.Uint("p", n.parent);
    m.Uint("o", n.order);
    m.Key("k");
    out += '"';
    out += KindName(n.kind);
    out += '"';
    m.String("n", n.name);
    m.Numbers("r", {n.x, n.y, n.w, n.h});
    // The pivot matters to the reader only when there is a scale to apply around it, so the two
    // travel together.
    if (n.scaleX != 1 || n.scaleY != 1) m.Numbers("s", {n.scaleX, n.scaleY, n.pivotX, n.pivotY});
    if (n.hasImage) m.Colour("img", n.image);
    if (n.faded) m.Bool("fade", true);
    if (!n.raycast) m.Bool("nohit", true);
    // A password field's text stays in the program, but the page still draws its dots at its size.
    if (n.hasText || n.password) {
        // With password set and hasText false, the styling below is written but no "t".
        if (n.hasText) m.String("t", n.text);
        m.Bool("rich", n.rich);
        m.Number("fs", n.fontSize);
        m.Colour("tc", n.textColor);
        m.Uint("al", n.align);
        if (n.bold) m.Bool("b", true);
        if (n.lineSpacing != 1) m.Number("ls", n.lineSpacing);
    }
    switch (n.kind) {
        case NodeKind::Button: m.Bool("ia", n.interactable); break;
        case NodeKind::Toggle:
            m.Bool("ia", n.interactable);
            m.Bool("on", n.isOn);
            // 0 stands for no group and leaves the key out; viewport and characterLimit below work
            // the same way.
            if (n.group) m.Uint("g", n.group);
            break;
        case NodeKind::Slider:
            m.Bool("ia", n.interactable);
            m.Number("min", n.minValue);
            m.Number("max", n.maxValue);
            m.Number("v", n.value);
            m.Bool("whole", n.wholeNumbers);
            m.Colour("fc", n.fill);
            break;
        case NodeKind::ScrollView:
            m.Bool("sh", n.horizontalScroll);
            m.Bool("sv", n.verticalScroll);
            m.Numbers("sp", {n.scrollX, n.scrollY});
            m.Uint("sq", n.scrollSets);
            if (n.viewport) m.Uint("vp", n.viewport);
            break;
        case NodeKind::InputField:
            m.Bool("ia", n.interactable);
            m.String("ph", n.placeholder);
            if (n.password) m.Bool("pw", true);
            if (n.characterLimit) m.Uint("lim", n.characterLimit);
            break;
        // Rect, image and text nodes have nothing beyond the members above.
        default: break;
    }
    out += '}';
}

}  // namespace engine::ui
