/*
 * Checks saves of the six earlier layouts by parsing the text as that layout's record, writing the
 * record out again and comparing the checksum of that output with the stored one. CheckOldLayout
 * turns a version known only at run time into the matching template instance, whose Check does the
 * work. Check keeps the parsed record in that layout's own Instance, the one SaveData writes, and
 * reports through its return value and the controller's crcCheck.
 */
#include "chapter_two/core/T2OldSaves.h"

#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2UIStatics.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileSystem.h"
#include "foundation/SaveChecksum.h"
#include "platform/json/Finite.h"
#include "platform/json/Json.h"

namespace tindrel2 {

using engine::Debug;

template <int N>
std::string T2OldSave<N>::Path() {
    const bool chapterFolder = N == 1 || N == 6;
    return engine::Application::persistentDataPath() + (chapterFolder ? "/第二章/" : "/T2Save/");
}

template <int N>
std::string T2OldSave<N>::FilePath(int order) {
    if constexpr (N == 6) return Path() + "/T2Data.txt";
    else return Path() + std::to_string(order) + "/T2Data.txt";
}

template <int N>
foundation::SaveFile T2OldSave<N>::File(int order) {
    return {N == 6 ? Path() : Path() + std::to_string(order), FilePath(order)};
}

template <int N>
const char* T2OldSave<N>::FailureText() {
    // The class asserts N from 1 to 6, so N - 1 stays within 0 to 5; layout 4 takes kTexts[3].
    static constexpr const char* kTexts[] = {"1号检测不通过", "2号检测不通过", "3号不通过",
                                             "4号检测不通过", "5号检测不通过", "6号检测不通过"};
    return kTexts[N - 1];
}

template <int N>
void T2OldSave<N>::Init() {
    Instance = std::make_unique<T2OldSave>();
}

template <int N>
void T2OldSave<N>::NewData() {
    Debug::Log("新建存档");
}

template <int N>
std::string T2OldSave<N>::Serialize(const T2OldSave& save) {
    return platform::json::write(save, platform::json::Layout::Compact);
}

template <int N>
std::string T2OldSave<N>::ComputeCrc(const T2OldSave& save) {
    return foundation::SaveChecksumOf(Serialize(save), foundation::SaveLayout::Compact);
}

template <int N>
bool T2OldSave<N>::SaveData(int order) {
    if (!Instance) Init();
    T2OldSave& save = *Instance;
    // The checksum is stored before Serialize runs for the write, so the written text carries the
    // digits that match its other values.
    save.crc = ComputeCrc(save);
    Debug::Log(N <= 2 ? save.crc : "已保存" + save.crc);
    return static_cast<bool>(File(order).Write(Serialize(save) + "\n"));
}

template <int N>
OldLayoutCheck T2OldSave<N>::LoadData(int order) {
    const foundation::SaveFile::Text read = File(order).Read();
    if (!read) {
        Debug::LogError(read.error);
        return OldLayoutCheck::Unreadable;
    }
    return Check(read.text);
}

template <int N>
OldLayoutCheck T2OldSave<N>::Check(const std::string& text) {
    foundation::ParsedSave<T2OldSave> parsed = foundation::ParseSave<T2OldSave>(platform::json::decode_file_text(text));
    if (!parsed.holdsRecord()) {
        Debug::LogError(parsed.error.empty() ? std::string("存档不是记录") : "存档无法读取：" + parsed.error);
        return OldLayoutCheck::Unreadable;
    }
    if (const std::string at = platform::json::first_non_finite(*parsed.record); !at.empty()) {
        Debug::LogError("存档无法读取：" + at + "不是有限数");
        return OldLayoutCheck::Unreadable;
    }
    // Instance changes only once the text has parsed into a record of finite numbers, so
    // Unreadable leaves the earlier one in place; OtherVersion and Failed leave the record just
    // read.
    Instance = std::move(parsed.record);
    const T2OldSave& save = *Instance;
    // Layouts 1 and 2 never looked at the version.
    if (N >= 3 && save.version != N) return OldLayoutCheck::OtherVersion;

    // The checksum is taken from the record written out again, not from the incoming text, so
    // different white space does not fail the check.
    const bool passed = ChecksumsAgree(ComputeCrc(save), save.crc);
    if (T2Controller* controller = T2Controller::Instance()) controller->crcCheck = passed;
    if (!passed) {
        T2UIStatics::MC.Execute(FailureText());
        return OldLayoutCheck::Failed;
    }
    if (N == 3) Debug::Log("333");
    return OldLayoutCheck::Passed;
}

// The header declares these instances extern, so they must be defined here, where the member
// bodies are visible; otherwise their users would not link.
template class T2OldSave<1>;
template class T2OldSave<2>;
template class T2OldSave<3>;
template class T2OldSave<4>;
template class T2OldSave<5>;
template class T2OldSave<6>;

bool ChecksumsAgree(const std::string& computed, const std::string& stored) {
    if (computed == stored) return true;
    Debug::Log(computed);
    Debug::Log(stored);
    return false;
}

OldLayoutCheck CheckOldLayout(int version, const std::string& text) {
    switch (version) {
        case 1: return T2Save1::Check(text);
        case 2: return T2Save2::Check(text);
        case 3: return T2Save3::Check(text);
        case 4: return T2Save4::Check(text);
        case 5: return T2Save5::Check(text);
        case 6: return T2Save6::Check(text);
        // Nothing is parsed for such a version, so no Instance and no crcCheck changes.
        default: return OldLayoutCheck::Unreadable;
    }
}

}  // namespace tindrel2
