#pragma once
// Chapter two's whole game state, one record in T2Save::Instance, and its file.
//
// - The file is Path() + "/T2Data.txt" (Path() = the data folder + "/第二章/"): the record as
//   indented JSON (two blanks a level, the current layout's fields of T2SaveLayout.h in their
//   order) and one line end, UTF-8 without byte-order mark. It begins "{\n  \"crc\": \"" (12
//   characters); the checksum's eight digits are characters 12 to 19 and the comma after them
//   character 21.
// - crc = ToCRC16 of the record's indented text from character 21 on; the check serialises the
//   record as read again, so white space and member order of the file do not matter, values and
//   the order of map entries do.
// - Reading is lenient: a missing member keeps its value after construction, unknown members are
//   ignored; NaN and infinities (the strings "NaN", "Infinity", "-Infinity", or 1e999) read, but a
//   record holding one is refused as unreadable.
// - Writes are atomic (temporary file, flush, rename): a crash leaves the previous file whole.
//   SaveData() reports whether the file was written.
// - A file of an older layout (versions 1 to 6) is checked by that layout's own check on the text
//   read (T2OldSaves.h); when it passes, the record is taken as read, relabelled 7 and announced
//   ("存档版本N已升级到7"); loadtime is not counted. Other versions are refused.
// - An unreadable file is never overwritten: the record stays the fresh one, crcCheck stays
//   false, and nothing saves.
// Main thread only.

#include <memory>
#include <string>

#include "chapter_two/core/T2SaveLayout.h"

namespace tindrel2 {

class T2Save : public T2SaveLayout<kCurrentLayout> {
public:
    static inline std::unique_ptr<T2Save> Instance;
    static std::string Path();      // data folder + "/第二章/"
    static std::string FilePath();  // Path() + "/T2Data.txt"

    static constexpr int kVersion = kCurrentLayout;
    // Posted when a save could not be written.
    static constexpr const char* kSaveFailedText = "存档写入失败，未能保存！";

    // Entries by key, or null when the map lacks it (an unreadable file leaves the maps empty).
    BuildData* Build(int key);
    ResData* Res(int key);
    UnlockData* Unlock(int key);
    UpgradeData* Upgrade(int key);
    // Stock of a resource, 0 when the map lacks it.
    double Stock(int key) const;

    // What LoadData found.
    enum class LoadResult { Unreadable, Passed, Failed, Refused };

    static void Init();
    static void NewData();
    // Reads the file into Instance and checks it. Passed and Failed set T2Controller's crcCheck
    // (when there is a controller); Unreadable and Refused (a layout version the loader does not
    // take) leave it as it is. An older layout that does not parse as that layout is Unreadable.
    [[nodiscard]] static LoadResult LoadData();
    // Writes Instance with a fresh checksum. False (logged) when the file could not be written.
    static bool SaveData();

    // Takes the record in T2Controller's CloudText (nothing sets it yet): posts "存档已下载",
    // replaces Instance and raises ExitGameEvent, whose listener saves and quits. A text that is
    // not a record of the current layout passing its own check is refused (logged) and changes
    // nothing, so a downloaded text can never be saved under a fresh checksum unchecked.
    static bool LoadCloud();

    static std::string Serialize(const T2Save& save);
    // The checksum of the record's indented text from character 21.
    static std::string ComputeCrc(const T2Save& save);

private:
    static LoadResult TakeOverOldLayout(const std::string& text);
};

}  // namespace tindrel2
