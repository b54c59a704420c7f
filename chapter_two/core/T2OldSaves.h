#pragma once
// The six earlier layouts of chapter two's save record, T2Save1 to T2Save6, kept to check a save
// written by an earlier version of the game before the current loader takes it over.
//
// - Each layout is the record as it was at that version, with the fields T2SaveLayout.h lists
//   for it (layout 6 has the current record's fields).
// - Every layout is written compact (no blanks, no line breaks) and one line end: the text begins
//   {"crc":" (8 characters), the checksum's digits are characters 8 to 15 and the closing quote
//   character 16. crc = ToCRC16 of the compact text from character 16 on.
// - Check(text) reads a layout's text and checks it: layouts 3 to 6 first want their own version
//   number and otherwise leave crcCheck alone; a pass sets T2Controller's crcCheck, a failure
//   clears it and posts the layout's message. The loader checks the text it has read this way.
// - Files: layout 1 under data folder + "/第二章/" + slot, layouts 2 to 5 under "/T2Save/" + slot,
//   layout 6 in the current record's file. The game writes none of them.
// Main thread only.

#include <memory>
#include <string>

#include "chapter_two/core/T2SaveLayout.h"
#include "foundation/SaveFile.h"

namespace tindrel2 {

// What a layout's check found.
enum class OldLayoutCheck { Unreadable, OtherVersion, Passed, Failed };

template <int N>
class T2OldSave : public T2SaveLayout<N> {
    static_assert(N >= 1 && N <= 6);

public:
    static constexpr int kVersion = N;
    static inline std::unique_ptr<T2OldSave> Instance;
    static std::string Path();                    // the layout's folder
    static std::string FilePath(int order);       // its file for a slot (layout 6: the slot is unused)
    static foundation::SaveFile File(int order);  // the slot's file and its folder
    static const char* FailureText();

    static void Init();
    static void NewData();
    // Writes Instance to the slot's file with a fresh checksum; false (logged) when it could not.
    static bool SaveData(int order);
    // Reads and checks the slot's file.
    [[nodiscard]] static OldLayoutCheck LoadData(int order);
    static bool SaveData() requires(N == 6) { return SaveData(0); }
    [[nodiscard]] static OldLayoutCheck LoadData() requires(N == 6) { return LoadData(0); }

    // Reads `text` into Instance and checks it (see above).
    [[nodiscard]] static OldLayoutCheck Check(const std::string& text);

    static std::string Serialize(const T2OldSave& save);
    // The checksum of the record's compact text from character 16.
    static std::string ComputeCrc(const T2OldSave& save);
};

using T2Save1 = T2OldSave<1>;
using T2Save2 = T2OldSave<2>;
using T2Save3 = T2OldSave<3>;
using T2Save4 = T2OldSave<4>;
using T2Save5 = T2OldSave<5>;
using T2Save6 = T2OldSave<6>;

extern template class T2OldSave<1>;
extern template class T2OldSave<2>;
extern template class T2OldSave<3>;
extern template class T2OldSave<4>;
extern template class T2OldSave<5>;
extern template class T2OldSave<6>;

// Whether a stored checksum is the one computed; when not, both go to the debug log (computed
// first).
bool ChecksumsAgree(const std::string& computed, const std::string& stored);

// Checks `text` with the layout of `version` (1 to 6); Unreadable for any other version.
[[nodiscard]] OldLayoutCheck CheckOldLayout(int version, const std::string& text);

}  // namespace tindrel2
