/*
 * Reading, moving aside and writing turn an engine::IOError into a result whose flag is raised
 * only after the file call has returned, so callers branch on the flag and find the exception's
 * text in error. Exceptions of other types pass through to the caller. No file content is kept in
 * the object, so a later call meets the disk as it is then.
 */
#include "foundation/SaveFile.h"

#include "engine/Debug.h"
#include "engine/FileSystem.h"
#include "platform/format/Convert.h"

namespace foundation {

using engine::Debug;

bool IsShortSave(std::string_view text) { return platform::format::Utf16Length(text) < kShortestSave; }

bool SaveFile::Exists() const { return engine::File::Exists(path_); }

SaveFile::Text SaveFile::Read() const {
    Text result;
    try {
        result.text = platform::json::decode_file_text(engine::File::ReadAllText(path_));
        result.read = true;
    } catch (const engine::IOError& e) {
        result.error = e.what();
    }
    return result;
}

SaveFile::Aside SaveFile::KeepAside() const {
    Aside result;
    try {
        result.at = engine::File::MoveAside(path_, "damaged");
        result.kept = true;
        Debug::LogWarning("存档已移到一旁：" + result.at.string());
    } catch (const engine::IOError& e) {
        result.error = e.what();
        Debug::LogError(std::string("存档无法移到一旁：") + e.what());
    }
    return result;
}

SaveFile::Written SaveFile::Write(const std::string& text) const {
    Written result;
    try {
        // Creating the folder sits inside the try, so an IOError from it is reported like a failed
        // write.
        if (!engine::Directory::Exists(folder_)) engine::Directory::CreateDirectory(folder_);
        engine::File::WriteAllText(path_, text);
        result.written = true;
    } catch (const engine::IOError& e) {
        result.error = e.what();
        Debug::LogError("存档写入失败：" + result.error);
    }
    return result;
}

}  // namespace foundation
