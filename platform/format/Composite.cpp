// Composite format strings: "{index[,alignment][:spec]}" with "{{" and "}}" for braces.

#include <string>

#include "platform/format/Convert.h"
#include "platform/format/Format.h"

namespace platform::format {

namespace {

[[noreturn]] void Malformed(std::string_view format, std::size_t pos) {
    throw FormatError("malformed format string at offset " + std::to_string(pos) + ": \"" + std::string(format) + "\"");
}

// The digit loops test this before reading another digit, so a value is at most 999,999 * 10 + 9 =
// 9,999,999 and cannot overflow an int.
constexpr int kLimit = 1'000'000;  // largest index or alignment that is read

// Copies text with doubled braces unescaped, up to a single `stop` brace (left unread) or
// the end; a single brace of the other kind is an error.
void CopyEscaped(std::string_view f, std::size_t& pos, std::string& out, char stop) {
    while (pos < f.size()) {
        const char ch = f[pos++];
        if (ch == '{' || ch == '}') {
            if (pos < f.size() && f[pos] == ch) {
                ++pos;
            } else if (ch == stop) {
                // Puts the position back on the brace: FormatArgs expects to find '{' after
                // literal text and '}' after a spec.
                --pos;
                return;
            } else {
                Malformed(f, pos - 1);
            }
        }
        out += ch;
    }
}

}  // namespace

std::string Arg::ToString(std::string_view spec) const {
    return std::visit(
        [spec](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // A text ignores its spec but is still padded by FormatArgs. The other branch needs
            // the qualified name, because inside Arg this member hides the free ToString
            // overloads.
            if constexpr (std::is_same_v<T, std::string_view>) return std::string(v);
            else return platform::format::ToString(v, spec);
        },
        value_);
}

std::string FormatArgs(std::string_view f, std::initializer_list<Arg> args) {
    std::string out;
    const std::size_t len = f.size();
    std::size_t pos = 0;
    for (;;) {
        CopyEscaped(f, pos, out, '{');
        // CopyEscaped returns either at the end or on a single '{', so anything short of the end
        // is a placeholder.
        if (pos == len) break;

        // Kept so that errors inside the placeholder point at its opening brace.
        const std::size_t open = pos++;
        if (pos == len || f[pos] < '0' || f[pos] > '9') Malformed(f, open);
        int index = 0;
        do {
            index = index * 10 + (f[pos++] - '0');
            if (pos == len) Malformed(f, open);
        } while (f[pos] >= '0' && f[pos] <= '9' && index < kLimit);
        // Also ends an index cut short by kLimit, before its leftover digits are looked at.
        if (index >= static_cast<int>(args.size()))
            throw FormatError("format index " + std::to_string(index) + " has no argument (" +
                              std::to_string(args.size()) + " given): \"" + std::string(f) + "\"");
        while (pos < len && f[pos] == ' ') ++pos;

        bool leftJustify = false;
        int width = 0;
        if (pos < len && f[pos] == ',') {
            ++pos;
            while (pos < len && f[pos] == ' ') ++pos;
            if (pos == len) Malformed(f, open);
            if (f[pos] == '-') {
                leftJustify = true;
                if (++pos == len) Malformed(f, open);
            }
            if (f[pos] < '0' || f[pos] > '9') Malformed(f, open);
            do {
                width = width * 10 + (f[pos++] - '0');
                if (pos == len) Malformed(f, open);
            } while (f[pos] >= '0' && f[pos] <= '9' && width < kLimit);
        }
        while (pos < len && f[pos] == ' ') ++pos;

        std::string spec;
        if (pos < len && f[pos] == ':') {
            ++pos;
            // Doubled braces work inside a spec too: "{0:0}}}" gives the spec "0}" and then
            // closes.
            CopyEscaped(f, pos, spec, '}');
        }
        // Catches whatever the steps above left unread, such as the x in "{0x}" or the extra
        // digits of an oversized width.
        if (pos == len || f[pos] != '}') Malformed(f, open);
        ++pos;

        const std::string text = args.begin()[index].ToString(spec);
        // Alignment counts UTF-16 units, as the texts' lengths do everywhere else.
        const std::size_t units = Utf16Length(text);
        // The comparison comes first because the subtraction is unsigned and would wrap for a text
        // wider than the field. Such a text is written whole. "abc" in "{0,5}" gets two spaces
        // before it, in "{0,-5}" two after.
        const std::size_t pad = static_cast<std::size_t>(width) > units ? width - units : 0;
        if (!leftJustify) out.append(pad, ' ');
        out += text;
        if (leftJustify) out.append(pad, ' ');
    }
    return out;
}

std::string UnescapeBraces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // Skips the second brace of a pair, so each brace is paired at most once: "{{{" becomes
        // "{{".
        if ((text[i] == '{' || text[i] == '}') && i + 1 < text.size() && text[i + 1] == text[i]) ++i;
    }
    return out;
}

}  // namespace platform::format
