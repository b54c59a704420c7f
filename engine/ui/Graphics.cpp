/*
 * Loads the graphics' properties and estimates how much room a text takes. Layout() is the shared
 * first step: it decodes UTF-8, applies the styling tags and yields the drawn characters with
 * their sizes. The measuring functions add up WidthEm() for those characters, and the height also
 * depends on where lines wrap. The results are estimates from a fixed width table, not from font
 * data, so labels and containers sized with them should not expect exact pixels.
 */
#include "engine/ui/Graphics.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    NoteSceneChange();
}

void Graphic::Load(const nlohmann::json& j, LoadContext&) {
    ReadColor(j, "color", color);
    ReadBool(j, "raycastTarget", raycastTarget);
}

void Image::Load(const nlohmann::json& j, LoadContext& context) { Graphic::Load(j, context); }

void Text::Load(const nlohmann::json& j, LoadContext& context) {
    Graphic::Load(j, context);
    ReadString(j, "text", text_);
    ReadInt(j, "fontSize", fontSize);
    ReadBool(j, "supportRichText", supportRichText);
    // Either key switches rich text; when a file has both, "richText" is read last and wins.
    ReadBool(j, "richText", supportRichText);
    ReadBool(j, "bold", bold);
    ReadFloat(j, "lineSpacing", lineSpacing);
    ReadAnchor(j, "alignment", alignment);
}

namespace {

// A line's height as a multiple of its font size: 40 units give a line of 46 before lineSpacing.
constexpr float kLineHeight = 1.15f;

// One character with the font size it is drawn at (rich text applied).
struct Glyph {
    char32_t c;
    float size;
};

// Returns the bytes used, at least 1, so a caller's loop moves on even over malformed input. An
// invalid first byte, or a sequence running past the end, uses one byte and yields U+FFFD. For E4
// B8 AD the first byte keeps its low four bits, 4, and the two others add six bits each, giving
// U+4E2D. Requires i < s.size().
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& out) {
    auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) n = 1;
    if (n == 1) {
        out = b < 0x80 ? b : 0xFFFD;
        return 1;
    }
    char32_t c = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out = c;
    return n;
}

// Matches one of the styling tags at s[i]; returns its length (0: not a tag) and what it does.
enum class Tag { None, Color, ColorEnd, Size, SizeEnd, Bold, BoldEnd };
std::size_t MatchTag(std::string_view s, std::size_t i, Tag& tag, int& size) {
    std::string_view rest = s.substr(i);
    auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    // The length is fixed: 8 characters of prefix, 6 hex digits and the closing bracket make 15.
    // Colour names and other digit counts are no tag and are drawn as text.
    if (rest.starts_with("<color=#") && rest.size() >= 15 && rest[14] == '>' &&
        std::all_of(rest.begin() + 8, rest.begin() + 14, hex)) {
        tag = Tag::Color;
        return 15;
    }
    if (rest.starts_with("</color>")) {
        tag = Tag::ColorEnd;
        return 8;
    }
    if (rest.starts_with("<b>")) {
        tag = Tag::Bold;
        return 3;
    }
    if (rest.starts_with("</b>")) {
        tag = Tag::BoldEnd;
        return 4;
    }
    if (rest.starts_with("</size>")) {
        tag = Tag::SizeEnd;
        return 7;
    }
    if (rest.starts_with("<size=")) {
        // At most four digits are read, so n cannot overflow. "<size=40>" stops at k = 8 and
        // returns 9; a size of 0 or above 500 leaves the tag as plain text.
        std::size_t k = 6;
        int n = 0;
        while (k < rest.size() && k < 10 && rest[k] >= '0' && rest[k] <= '9') n = n * 10 + (rest[k++] - '0');
        if (k > 6 && k < rest.size() && rest[k] == '>' && n >= 1 && n <= 500) {
            tag = Tag::Size;
            size = n;
            return k + 1;
        }
    }
    tag = Tag::None;
    return 0;
}

// The characters as drawn, tags applied the way the page applies them.
std::vector<Glyph> Layout(std::string_view s, bool rich, float fontSize) {
    std::vector<Glyph> out;
    std::vector<std::pair<Tag, float>> stack;  // open tags with the size they set
    // The innermost open size applies; colour and bold tags on the stack are skipped, as they do
    // not alter the measured size.
    auto size = [&] {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (it->first == Tag::Size) return it->second;
        return fontSize;
    };
    for (std::size_t i = 0; i < s.size();) {
        if (rich && s[i] == '<') {
            Tag tag;
            int n = 0;
            if (std::size_t len = MatchTag(s, i, tag, n)) {
                Tag open = tag == Tag::ColorEnd  ? Tag::Color
                           : tag == Tag::SizeEnd ? Tag::Size
                           : tag == Tag::BoldEnd ? Tag::Bold
                                                 : Tag::None;
                if (open == Tag::None) {
                    stack.push_back({tag, static_cast<float>(n)});
                    i += len;
                    continue;
                }
                // A closing tag counts only when it matches the innermost open tag. In
                // "<b>x</size>" the last seven characters are therefore drawn as text.
                if (!stack.empty() && stack.back().first == open) {
                    stack.pop_back();
                    i += len;
                    continue;
                }
            }
        }
        char32_t c;
        i += DecodeUtf8(s, i, c);
        out.push_back({c, size()});
    }
    return out;
}

// Advance widths in ems close to the page's CJK font (its Latin part is proportional), rounded up
// a little: a label measured a bit wide wraps early and never spills out of its box.
float WidthEm(char32_t c) {
    // "Hi 5" adds up to 0.68 + 0.28 + 0.25 + 0.57 = 1.78 em, or 71.2 units at size 40.
    if (c == ' ') return 0.25f;
    if (c >= '0' && c <= '9') return 0.57f;
    if (c == 'i' || c == 'j' || c == 'l') return 0.28f;
    if (c == 'm') return 0.93f;
    if (c == 'w') return 0.8f;
    if (c >= 'a' && c <= 'z') return 0.56f;
    if (c == 'I') return 0.3f;
    if (c == 'M' || c == 'W') return 0.88f;
    if (c >= 'A' && c <= 'Z') return 0.68f;
    if (c < 0x80) {
        static const char* narrow = ",.:;'!|`";
        static const char* brackets = "()[]{}-";
        for (const char* p = narrow; *p; ++p)
            if (c == static_cast<char32_t>(*p)) return 0.3f;
        for (const char* p = brackets; *p; ++p)
            if (c == static_cast<char32_t>(*p)) return 0.36f;
        if (c == '%' || c == '@') return 0.95f;
        if (c == '&') return 0.72f;
        return 0.6f;  // < = > + / " ? _ # $ * ~ ^ and the rest
    }
    // East Asian wide characters, such as CJK ideographs, Hangul syllables and fullwidth forms,
    // fill a whole em.
    if ((c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
        (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
        (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000)
        return 1.0f;
    return 0.6f;
}

// Depends on 1.0 being returned for the wide characters alone; giving another character that width
// in WidthEm() would also let lines break at it.
bool BreaksAnywhere(char32_t c) { return WidthEm(c) == 1.0f; }

}  // namespace

std::string StripRichText(std::string_view text) {
    std::string out;
    // Going through Layout() removes exactly the tags that are applied when measuring; unmatched
    // ones stay in the result. The characters are encoded as UTF-8 again, so malformed bytes come
    // out as U+FFFD.
    for (const Glyph& g : Layout(text, true, 1)) {
        char32_t c = g.c;
        if (c < 0x80) out += static_cast<char>(c);
        else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

float LineWidthEm(std::string_view plain) {
    float w = 0;
    // Tags are measured as ordinary characters here, and a line break would count as one too, so
    // the caller passes a single line of plain text.
    for (const Glyph& g : Layout(plain, false, 1)) w += WidthEm(g.c);
    return w;
}

float MeasureTextWidth(std::string_view text, bool rich, float fontSize) {
    float best = 0, line = 0;
    for (const Glyph& g : Layout(text, rich, fontSize)) {
        if (g.c == '\n') {
            best = std::max(best, line);
            line = 0;
            continue;
        }
        line += WidthEm(g.c) * g.size;
    }
    // The last line has no line break after it to record its width, so it is compared here.
    return std::max(best, line);
}

// At size 40, "ab cd" in a width of 60 reaches 54.8 after the space; "c" would make 77.2, so "cd"
// moves to a second line and the height is 2 x 46 = 92 at a lineSpacing of 1.
float MeasureTextHeight(std::string_view text, bool rich, float fontSize, float lineSpacing, float width) {
    std::vector<Glyph> glyphs = Layout(text, rich, fontSize);
    float total = 0;
    // Greedy wrapping; a line's height is its largest character's size.
    std::size_t start = 0;
    while (true) {
        float line = 0, tallest = 0;
        std::size_t i = start, lastBreak = std::string::npos;
        bool hardBreak = false;
        for (; i < glyphs.size(); ++i) {
            const Glyph& g = glyphs[i];
            if (g.c == '\n') {
                hardBreak = true;
                break;
            }
            float w = WidthEm(g.c) * g.size;
            // The small allowance keeps rounding from wrapping a text whose box is exactly as wide
            // as measured. A line takes at least one character, even one wider than the box, or
            // the outer loop would never advance.
            if (line + w > width + 0.01f && i > start) {
                // An overflowing word goes back to the last break and moves down whole. Without a
                // break on this line it is split where it overflows.
                if (g.c != ' ' && !BreaksAnywhere(g.c) && lastBreak != std::string::npos && lastBreak > start)
                    i = lastBreak;
                break;
            }
            line += w;
            if (g.c == ' ' || BreaksAnywhere(g.c)) lastBreak = i + 1;
        }
        for (std::size_t k = start; k < i; ++k) tallest = std::max(tallest, glyphs[k].size);
        // An empty line has no characters to measure, so it takes the size in force at its line
        // break.
        if (tallest == 0) tallest = i < glyphs.size() ? glyphs[i].size : fontSize;
        total += tallest * kLineHeight * lineSpacing;
        if (i >= glyphs.size()) break;
        start = hardBreak ? i + 1 : i;
        if (start >= glyphs.size()) {
            if (hardBreak) total += fontSize * kLineHeight * lineSpacing;  // a closing line break opens an empty line
            break;
        }
    }
    // The loop has already counted one line for an empty text; that is discarded here, also when
    // the text consists of tags only.
    if (glyphs.empty()) return 0;
    return total;
}

// The width without wrapping: only line breaks in the text itself end a line.
float Text::preferredWidth() const { return MeasureTextWidth(text_, supportRichText, static_cast<float>(fontSize)); }

float Text::PreferredHeightFor(float width) const {
    return MeasureTextHeight(text_, supportRichText, static_cast<float>(fontSize), lineSpacing, width);
}

float Text::preferredHeight() const {
    auto* rt = GetComponent<RectTransform>();
    // Without a RectTransform the text is wrapped at the full canvas width.
    return PreferredHeightFor(rt ? rt->rect().width : CanvasSize().x);
}

}  // namespace engine::ui
