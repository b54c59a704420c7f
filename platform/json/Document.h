#pragma once
// A parsed JSON text: a flat tree of nodes whose texts point into the source or, for strings
// with escapes, into the document's own storage. The source must outlive the document.

#include <cstdint>
#include <deque>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::json {

// Every reading failure: not JSON, a wrong type, a wrong length, a number out of range.
// `what()` names the member path and the byte offset in the text.
class ReadError : public std::runtime_error {
public:
    ReadError(std::string message, std::size_t offset);
    std::size_t offset() const { return offset_; }
    const std::string& path() const { return path_; }
    const std::string& message() const { return message_; }
    // Adds an outer member name or index in front of the path ("Builds" + "[3]" + ".Level").
    void prepend(std::string_view segment);

    const char* what() const noexcept override { return what_.c_str(); }

private:
    void rebuild();
    std::string message_;
    std::string path_;
    std::size_t offset_;
    std::string what_;
};

enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };

struct Node {
    Kind kind = Kind::Null;
    bool flag = false;         // Bool: its value; Number: written without fraction or exponent
    std::uint32_t first = 0;   // Array, Object: first entry in Document::entries
    std::uint32_t size = 0;    // Array: elements; Object: members
    std::uint32_t offset = 0;  // byte offset of the node in the text
    std::string_view text;     // Number: its token; String: the decoded text
};

class Document {
public:
    // Throws ReadError on anything but one JSON value with white space around it. A leading
    // UTF-8 byte-order mark is skipped. An empty or all-blank text gives a document without root.
    static Document parse(std::string_view text);

    bool has_root() const { return !nodes_.empty(); }
    const Node& root() const { return nodes_.front(); }
    // Array: the element nodes. Object: key and value nodes alternating (key at even places).
    std::span<const std::uint32_t> entries(const Node& n) const {
        return {entries_.data() + n.first, n.kind == Kind::Object ? n.size * 2u : n.size};
    }
    const Node& node(std::uint32_t index) const { return nodes_[index]; }

private:
    friend class Parser;
    std::vector<Node> nodes_;
    std::vector<std::uint32_t> entries_;
    std::deque<std::string> decoded_;  // deque: strings never move, so views into them stay valid
};

// Text helpers shared with the writer and the file-text decoding.
// Appends the UTF-8 form of one code point.
void append_utf8(std::string& out, char32_t c);
// Appends `text` to `out`, replacing every byte sequence that is not well-formed UTF-8 by U+FFFD.
void append_valid_utf8(std::string& out, std::string_view text);
bool is_valid_utf8(std::string_view text);

}  // namespace platform::json
