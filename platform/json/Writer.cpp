/*
 * Emits JSON tokens into a string owned by the caller, with the punctuation between them. The
 * stack of entry counts has one number for each open bracket: its depth sets the indentation and a
 * nonzero top calls for a comma. Keys and values share that count, so calls must nest properly and
 * each key must be followed by its value.
 */
#include "platform/json/Writer.h"

#include "platform/json/Document.h"

namespace platform::json {

TextOut::TextOut(std::string& out, Layout layout)
    : out_(out),
      indent_(layout == Layout::Compact    ? 0
              : layout == Layout::Indented ? 2
                                           : 4) {}

void TextOut::newline(std::size_t depth) {
    if (indent_ == 0) return;
    out_.push_back('\n');
    out_.append(depth * static_cast<std::size_t>(indent_), ' ');
}

// After a key the comma and line break are already out, so the value just clears the flag. A value
// outside any bracket gets neither.
void TextOut::before_value() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (counts_.empty()) return;
    if (counts_.back()++ > 0) out_.push_back(',');
    newline(counts_.size());
}

// Needs an open object, since it reads the top count unchecked.
void TextOut::key(std::string_view name) {
    if (counts_.back()++ > 0) out_.push_back(',');
    newline(counts_.size());
    quoted(name);
    out_ += indent_ == 0 ? ":" : ": ";
    after_key_ = true;
}

void TextOut::open(char bracket) {
    before_value();
    out_.push_back(bracket);
    counts_.push_back(0);
}

// The level is popped before the line break, so the bracket lines up with the line that opened it.
// An empty container stays "{}" or "[]".
void TextOut::close(char bracket) {
    const bool any = counts_.back() > 0;
    counts_.pop_back();
    if (any) newline(counts_.size());
    out_.push_back(bracket);
}

void TextOut::raw(std::string_view token) {
    before_value();
    out_ += token;
}

void TextOut::string(std::string_view text) {
    before_value();
    quoted(text);
}

void TextOut::quoted(std::string_view text) {
    out_.push_back('"');
    std::size_t plain_start = 0;
    // Copies the run of unescaped bytes before i, repairing malformed UTF-8.
    auto flush = [&](std::size_t i) {
        const std::string_view plain = text.substr(plain_start, i - plain_start);
        if (is_valid_utf8(plain)) out_ += plain;
        else append_valid_utf8(out_, plain);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Bytes from 0x80 up pass here, so a run is never cut inside a multi-byte sequence.
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        flush(i);
        plain_start = i + 1;
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default: {
                static constexpr char hex[] = "0123456789abcdef";
                out_ += "\\u00";
                out_.push_back(hex[c >> 4]);
                out_.push_back(hex[c & 0xF]);
            }
        }
    }
    flush(text.size());
    out_.push_back('"');
}

// The quotes mark a non-finite value for write_number_token, which strips them and sends the word
// through string(); other tokens go out raw.
std::string double_token(double value) {
    std::string t = with_decimal_place(round_trip_text(value));
    if (t == "NaN" || t == "Infinity" || t == "-Infinity") return '"' + t + '"';
    return t;
}

std::string float_token(float value) {
    std::string t = with_decimal_place(round_trip_text(value));
    if (t == "NaN" || t == "Infinity" || t == "-Infinity") return '"' + t + '"';
    return t;
}

}  // namespace platform::json
