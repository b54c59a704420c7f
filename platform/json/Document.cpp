/*
 * Parses JSON text in one recursive pass into a flat node list, and holds the UTF-8 helpers the
 * parser relies on for strings. A container collects the indices of its children on a shared
 * scratch stack while it is read, then moves them as one contiguous run into the document's entry
 * list when it closes. Strings stay views into the source unless an escape or malformed UTF-8
 * forces a decoded copy held by the document. A failure throws ReadError with the current byte
 * position.
 */
#include "platform/json/Document.h"

#include <limits>

namespace platform::json {

ReadError::ReadError(std::string message, std::size_t offset)
    : std::runtime_error(message), message_(std::move(message)), offset_(offset) {
    // what() cannot throw and hands out a pointer, so the full text is built ahead of time, here
    // and after each change of the path.
    rebuild();
}

// The path grows from the inside out while an error travels up: "Level", then "[3]", then "Builds"
// give Builds[3].Level. An index joins the name before it without a dot. The segment must not be
// empty, since its first character is read.
void ReadError::prepend(std::string_view segment) {
    if (!path_.empty() && path_.front() != '[' && segment.front() != '.') path_.insert(0, ".");
    path_.insert(0, segment);
    rebuild();
}

void ReadError::rebuild() {
    what_ = "JSON: ";
    if (!path_.empty()) what_ += path_ + ": ";
    what_ += message_ + " (byte " + std::to_string(offset_) + ")";
}

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the well-formed UTF-8 sequence at text[i], or 0 when it is not one.
std::size_t utf8_sequence(std::string_view text, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // The caller guarantees that i is inside the text; the bytes after it are checked against the
    // size below.
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    std::size_t n;
    // The allowed range of the second byte. Some lead bytes narrow it, while later bytes take the
    // full 80 to BF.
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 are left out because they could only start an overlong form of an ASCII character.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // A lower second byte would encode a value below U+0800, which has a shorter form.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        // A lower second byte would encode a value below U+10000, again an overlong form.
        if (c == 0xF0) lo = 0x90;
        // Keeps the result at or below U+10FFFF, the last code point.
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return n;
}

}  // namespace

// The lead byte tells the length and the following bytes carry six bits each: U+20AC becomes E2 82
// AC. The code point is not checked here, so string_text swaps lone surrogates for U+FFFD before
// calling.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool is_valid_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = utf8_sequence(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

void append_valid_utf8(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8_sequence(text, i);
        if (n == 0) {
            append_utf8(out, kReplacement);
            // Moves on by one byte, so a sequence cut short after E2 82 yields two replacement
            // characters, and a valid character right after a bad byte is kept.
            ++i;
        } else {
            out.append(text.data() + i, n);
            i += n;
        }
    }
}

class Parser {
public:
    Parser(std::string_view text, Document& doc) : text_(text), doc_(doc) {}

    void run() {
        // Offsets still count from the start of the text, so the mark's three bytes are included
        // in them.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        skip_blank();
        // Leaves the node list empty, which is how has_root() tells a blank text from a parsed
        // one.
        if (pos_ == text_.size()) return;
        // A rough guess of one node per eight bytes, to save reallocations; the list can still
        // grow past it.
        doc_.nodes_.reserve(text_.size() / 8 + 4);
        doc_.nodes_.emplace_back();  // the root is node 0
        value(0, 0);
        skip_blank();
        if (pos_ != text_.size()) fail("text after the end of the JSON value");
    }

private:
    static constexpr int kMaxDepth = 200;

    // Reports pos_ as it stands, so the position at the time of the call decides which byte the
    // message names.
    [[noreturn]] void fail(const char* what) const { throw ReadError(what, pos_); }

    void skip_blank() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++pos_;
        }
    }

    bool at_end() const { return pos_ >= text_.size(); }
    char peek() const { return text_[pos_]; }

    // Returns an index because adding a node may move the whole list, which would break a
    // reference held across the call.
    std::uint32_t new_node() {
        // Half the 32-bit range keeps indices in range, and also the doubled member count that
        // Document::entries computes for objects.
        if (doc_.nodes_.size() >= std::numeric_limits<std::uint32_t>::max() / 2) fail("text too large");
        doc_.nodes_.emplace_back();
        return static_cast<std::uint32_t>(doc_.nodes_.size() - 1);
    }

    // Parses the value at pos_ into node `index`.
    void value(std::uint32_t index, int depth) {
        if (at_end()) fail("unexpected end of text");
        // Set before dispatch, while pos_ is still on the first character of the value.
        doc_.nodes_[index].offset = static_cast<std::uint32_t>(pos_);
        const char c = peek();
        switch (c) {
            case '{': return object(index, depth);
            case '[': return array(index, depth);
            case '"': return string(index);
            case 't': return literal(index, "true", Kind::Bool, true);
            case 'f': return literal(index, "false", Kind::Bool, false);
            case 'n': return literal(index, "null", Kind::Null, false);
            default:
                if (c == '-' || (c >= '0' && c <= '9')) return number(index);
                fail("unexpected character");
        }
    }

    void literal(std::uint32_t index, std::string_view word, Kind kind, bool flag) {
        // Near the end of the text substr gives a shorter piece, which simply fails to match.
        // Extra letters, as in "truex", are left for the caller, which rejects them.
        if (text_.substr(pos_, word.size()) != word) fail("unexpected character");
        pos_ += word.size();
        Node& n = doc_.nodes_[index];
        n.kind = kind;
        n.flag = flag;
    }

    // Checks the grammar and keeps the token as text; nothing is converted here, so no digits are
    // lost. 1.0 and 1e3 both count as not integral, whatever their value.
    void number(std::uint32_t index) {
        const std::size_t start = pos_;
        bool integral = true;
        if (peek() == '-') ++pos_;
        if (at_end() || !is_digit(peek())) fail("malformed number");
        if (peek() == '0') {
            // A leading zero stands alone: in 01 the number ends after the 0, and the caller then
            // fails on the 1.
            ++pos_;
        } else {
            while (!at_end() && is_digit(peek())) ++pos_;
        }
        if (!at_end() && peek() == '.') {
            integral = false;
            ++pos_;
            if (at_end() || !is_digit(peek())) fail("malformed number");
            while (!at_end() && is_digit(peek())) ++pos_;
        }
        if (!at_end() && (peek() == 'e' || peek() == 'E')) {
            integral = false;
            ++pos_;
            if (!at_end() && (peek() == '+' || peek() == '-')) ++pos_;
            if (at_end() || !is_digit(peek())) fail("malformed number");
            while (!at_end() && is_digit(peek())) ++pos_;
        }
        Node& n = doc_.nodes_[index];
        n.kind = Kind::Number;
        n.flag = integral;
        n.text = text_.substr(start, pos_ - start);
    }

    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    // Expects pos_ on the first hex digit and leaves it after the fourth, with a result from 0 to
    // FFFF.
    int hex4() {
        if (pos_ + 4 > text_.size()) fail("malformed \\u escape");
        int v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text_[pos_++];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= c - '0';
            else if (c >= 'a' && c <= 'f') v |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') v |= c - 'A' + 10;
            else fail("malformed \\u escape");
        }
        return v;
    }

    // Reads a string token at pos_ (on its opening quote) and returns its decoded text.
    std::string_view string_text() {
        ++pos_;
        const std::size_t start = pos_;
        // Fast path: no escapes and well-formed UTF-8 keep a view into the source.
        bool plain = true;
        while (true) {
            if (at_end()) fail("unterminated string");
            const unsigned char c = static_cast<unsigned char>(peek());
            if (c == '"') break;
            if (c == '\\') {
                plain = false;
                break;
            }
            if (c < 0x80) {
                ++pos_;
                continue;
            }
            // Steps over a whole character at a time, so malformed bytes are noticed before a view
            // of them is returned.
            const std::size_t n = utf8_sequence(text_, pos_);
            if (n == 0) {
                plain = false;
                break;
            }
            pos_ += n;
        }
        if (plain) {
            std::string_view s = text_.substr(start, pos_ - start);
            ++pos_;
            return s;
        }
        // The slow path starts with the part already scanned and goes on from pos_, the first
        // escape or bad byte. The reference stays good because the deque does not move its
        // strings.
        std::string& out = doc_.decoded_.emplace_back(text_.substr(start, pos_ - start));
        while (true) {
            if (at_end()) fail("unterminated string");
            const char c = peek();
            if (c == '"') {
                ++pos_;
                return out;
            }
            if (c != '\\') {
                const std::size_t n = utf8_sequence(text_, pos_);
                if (n == 0) {
                    append_utf8(out, kReplacement);
                    ++pos_;
                } else {
                    out.append(text_.data() + pos_, n);
                    pos_ += n;
                }
                continue;
            }
            ++pos_;
            if (at_end()) fail("unterminated string");
            const char e = text_[pos_++];
            switch (e) {
                case '"': out.push_back('"'); break;
                case '\\': out.push_back('\\'); break;
                case '/': out.push_back('/'); break;
                case 'b': out.push_back('\b'); break;
                case 'f': out.push_back('\f'); break;
                case 'n': out.push_back('\n'); break;
                case 'r': out.push_back('\r'); break;
                case 't': out.push_back('\t'); break;
                case 'u': {
                    char32_t cp = static_cast<char32_t>(hex4());
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        // A high surrogate counts only with a low one right behind it.
                        if (text_.substr(pos_, 2) == "\\u") {
                            const std::size_t save = pos_;
                            pos_ += 2;
                            const char32_t low = static_cast<char32_t>(hex4());
                            if (low >= 0xDC00 && low <= 0xDFFF) {
                                // Each half carries ten bits: D83D and DE00 give 10000 + F400 +
                                // 200 = 1F600 in hex.
                                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                            } else {
                                pos_ = save;
                                cp = kReplacement;
                            }
                        } else {
                            cp = kReplacement;
                        }
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        // A low surrogate reached here has no high one before it, and encoding it
                        // would produce malformed UTF-8.
                        cp = kReplacement;
                    }
                    append_utf8(out, cp);
                    break;
                }
                // Steps back so that the reported offset is that of the unknown escape letter.
                default: --pos_; fail("unknown escape in string");
            }
        }
    }

    void string(std::uint32_t index) {
        const std::string_view s = string_text();
        Node& n = doc_.nodes_[index];
        n.kind = Kind::String;
        n.text = s;
    }

    // The entries of an array or object up to its closing bracket, each read by `entry`.
    template <class Entry>
    void entries(char closing, const char* unterminated, const char* expected, Entry entry) {
        // Skips the opening bracket, on which value() left pos_.
        ++pos_;
        skip_blank();
        if (!at_end() && peek() == closing) {
            ++pos_;
            return;
        }
        while (true) {
            skip_blank();
            entry();
            skip_blank();
            if (at_end()) fail(unterminated);
            if (peek() == ',') {
                ++pos_;
                // Goes straight to another entry without looking for the closing bracket, so a
                // trailing comma fails inside entry().
                continue;
            }
            if (peek() == closing) {
                ++pos_;
                return;
            }
            fail(expected);
        }
    }

    // The root has depth 0, so 200 nested containers pass and the next one fails, which bounds the
    // recursion. Nested containers share scratch_: each remembers its start in mark and cuts back
    // to it on closing, so after a child returns the top holds this array's own indices again.
    void array(std::uint32_t index, int depth) {
        if (depth >= kMaxDepth) fail("nesting too deep");
        const std::size_t mark = scratch_.size();
        entries(']', "unterminated array", "expected ',' or ']'", [&] {
            const std::uint32_t child = new_node();
            // Pushed before the child is parsed, since the child's own entries go on top of it.
            scratch_.push_back(child);
            value(child, depth + 1);
        });
        close(index, Kind::Array, mark, static_cast<std::uint32_t>(scratch_.size() - mark));
    }

    // Puts two indices per member on the stack, name then value, hence the halved count at the
    // end. Names are not compared, so duplicate members stay in the order of the text.
    void object(std::uint32_t index, int depth) {
        if (depth >= kMaxDepth) fail("nesting too deep");
        const std::size_t mark = scratch_.size();
        entries('}', "unterminated object", "expected ',' or '}'", [&] {
            if (at_end() || peek() != '"') fail("expected a member name");
            const std::uint32_t key = new_node();
            scratch_.push_back(key);
            // string() does not set an offset, unlike value(), so it is recorded here for the
            // name.
            doc_.nodes_[key].offset = static_cast<std::uint32_t>(pos_);
            string(key);
            skip_blank();
            if (at_end() || peek() != ':') fail("expected ':'");
            ++pos_;
            skip_blank();
            const std::uint32_t child = new_node();
            scratch_.push_back(child);
            value(child, depth + 1);
        });
        close(index, Kind::Object, mark, static_cast<std::uint32_t>((scratch_.size() - mark) / 2));
    }

    // Inner containers close first: for [1,[2,3]] the nodes are 0 to 4 in reading order, the inner
    // array stores entries 3,4 at first 0, and the outer one stores 1,2 at first 2. The node
    // reference is taken only now, when parsing the children can no longer move the list.
    void close(std::uint32_t index, Kind kind, std::size_t mark, std::uint32_t size) {
        Node& n = doc_.nodes_[index];
        n.kind = kind;
        n.first = static_cast<std::uint32_t>(doc_.entries_.size());
        n.size = size;
        doc_.entries_.insert(doc_.entries_.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(mark), scratch_.end());
        scratch_.resize(mark);
    }

    std::string_view text_;
    Document& doc_;
    std::size_t pos_ = 0;
    // Child indices of the containers still open, outermost at the bottom.
    std::vector<std::uint32_t> scratch_;
};

Document Document::parse(std::string_view text) {
    Document doc;
    Parser(text, doc).run();
    // The decoded strings keep their place even if the document is moved out, because a moved
    // deque hands over its storage, so node views into them remain valid.
    return doc;
}

}  // namespace platform::json
