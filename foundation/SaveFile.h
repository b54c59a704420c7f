#pragma once
// The road every variant's save file takes: where it lies, reading and decoding it, reading the
// record out of it, keeping a damaged one aside, and writing it. The variants keep their own
// layouts, checks, messages and rules; this is only the file.
//
// - Reads go through engine::File (regular files only) and decode the text as the save readers
//   take it (platform::json::decode_file_text: a byte-order mark decides the encoding).
// - A record is read leniently (platform::json::read_into); a text that holds none (empty,
//   blanks, the JSON null) is told apart from one that is not the record.
// - KeepAside moves the file to "<stem>.damaged-<local time><ext>" beside it (engine::File::
//   MoveAside, which never takes a name a file or a link already has) and logs where it went.
// - Write creates the folder when it is missing and replaces the file atomically; a failure is
//   logged as an error "存档写入失败：<why>" and leaves the previous file whole.
// - Every result is [[nodiscard]]: a refused read, move or write cannot pass unnoticed.
// Main thread only.

#include <cstddef>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace foundation {

// A checked save's text shorter than this (in UTF-16 units) counts as damaged.
inline constexpr std::size_t kShortestSave = 41;
bool IsShortSave(std::string_view text);

class SaveFile {
public:
    // The folder text is kept as given (the variants' folders end in a slash, or not).
    SaveFile(std::string folder, std::string path) : folder_(std::move(folder)), path_(std::move(path)) {}

    const std::string& Folder() const { return folder_; }
    const std::string& Path() const { return path_; }
    // Something other than a folder is there (what is no regular file then reads as unreadable).
    bool Exists() const;

    struct [[nodiscard]] Text {
        bool read = false;  // false: it could not be read (error says why)
        std::string text;   // decoded
        std::string error;
        explicit operator bool() const { return read; }
    };
    Text Read() const;

    struct [[nodiscard]] Aside {
        bool kept = false;
        std::filesystem::path at;  // where it went
        std::string error;
        explicit operator bool() const { return kept; }
    };
    Aside KeepAside() const;

    struct [[nodiscard]] Written {
        bool written = false;
        std::string error;
        explicit operator bool() const { return written; }
    };
    Written Write(const std::string& text) const;

private:
    std::string folder_;
    std::string path_;
};

// A record read out of a save's text.
template <class T>
struct [[nodiscard]] ParsedSave {
    enum class Kind { Record, NoRecord, NotARecord };
    Kind kind = Kind::NotARecord;
    std::unique_ptr<T> record;  // Record: what the text holds; NoRecord: the untouched fresh record
    std::string error;          // NotARecord: why
    bool holdsRecord() const { return kind == Kind::Record; }
};

template <platform::json::Record T>
ParsedSave<T> ParseSave(std::string_view text) {
    using Kind = typename ParsedSave<T>::Kind;
    ParsedSave<T> parsed;
    auto record = std::make_unique<T>();
    try {
        parsed.kind = platform::json::read_into(*record, text) ? Kind::Record : Kind::NoRecord;
    } catch (const std::exception& e) {
        parsed.error = e.what();
        return parsed;
    }
    parsed.record = std::move(record);
    return parsed;
}

// A save file read and its record read out of it.
template <class T>
struct [[nodiscard]] LoadedSave {
    enum class Kind { Missing, Unreadable, Record, NoRecord, NotARecord };
    Kind kind = Kind::Missing;
    std::string text;           // the decoded text, once read
    std::unique_ptr<T> record;  // as ParsedSave has it
    std::string error;          // Unreadable, NotARecord: why
};

template <platform::json::Record T>
LoadedSave<T> LoadSave(const SaveFile& file) {
    using Kind = typename LoadedSave<T>::Kind;
    LoadedSave<T> loaded;
    if (!file.Exists()) return loaded;
    SaveFile::Text read = file.Read();
    if (!read) {
        loaded.kind = Kind::Unreadable;
        loaded.error = std::move(read.error);
        return loaded;
    }
    ParsedSave<T> parsed = ParseSave<T>(read.text);
    loaded.text = std::move(read.text);
    loaded.record = std::move(parsed.record);
    loaded.error = std::move(parsed.error);
    switch (parsed.kind) {
        case ParsedSave<T>::Kind::Record: loaded.kind = Kind::Record; break;
        case ParsedSave<T>::Kind::NoRecord: loaded.kind = Kind::NoRecord; break;
        case ParsedSave<T>::Kind::NotARecord: loaded.kind = Kind::NotARecord; break;
    }
    return loaded;
}

}  // namespace foundation
