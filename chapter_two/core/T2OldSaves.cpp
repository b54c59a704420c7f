#include "chapter_two/core/T2OldSaves.h"

#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2UIStatics.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileSystem.h"
#include "foundation/Pallurmono.h"
#include "platform/format/Convert.h"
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
const char* T2OldSave<N>::FailureText() {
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
    return foundation::Pallurmono::ToCRC16(platform::format::Utf16DropPrefix(Serialize(save), kCheckedFrom));
}

template <int N>
bool T2OldSave<N>::SaveData(int order) {
    if (!Instance) Init();
    T2OldSave& save = *Instance;
    save.crc = ComputeCrc(save);
    Debug::Log(N <= 2 ? save.crc : "已保存" + save.crc);
    const std::string folder = N == 6 ? Path() : Path() + std::to_string(order);
    try {
        if (!engine::Directory::Exists(folder)) engine::Directory::CreateDirectory(folder);
        engine::File::WriteAllText(FilePath(order), Serialize(save) + "\n");
    } catch (const engine::IOError& e) {
        Debug::LogError(std::string("存档写入失败：") + e.what());
        return false;
    }
    return true;
}

template <int N>
OldLayoutCheck T2OldSave<N>::LoadData(int order) {
    std::string text;
    try {
        text = engine::File::ReadAllText(FilePath(order));
    } catch (const engine::IOError& e) {
        Debug::LogError(e.what());
        return OldLayoutCheck::Unreadable;
    }
    return Check(text);
}

template <int N>
OldLayoutCheck T2OldSave<N>::Check(const std::string& text) {
    auto record = std::make_unique<T2OldSave>();
    try {
        if (!platform::json::read_into(*record, platform::json::decode_file_text(text))) {
            Debug::LogError("存档不是记录");
            return OldLayoutCheck::Unreadable;
        }
    } catch (const platform::json::ReadError& e) {
        Debug::LogError(std::string("存档无法读取：") + e.what());
        return OldLayoutCheck::Unreadable;
    }
    Instance = std::move(record);
    const T2OldSave& save = *Instance;
    // Layouts 1 and 2 never looked at the version.
    if (N >= 3 && save.version != N) return OldLayoutCheck::OtherVersion;

    const std::string computed = ComputeCrc(save);
    Debug::Log(computed);
    Debug::Log(save.crc);
    const bool passed = computed == save.crc;
    if (T2Controller* controller = T2Controller::Instance()) controller->crcCheck = passed;
    if (!passed) {
        T2UIStatics::MC.Execute(FailureText());
        return OldLayoutCheck::Failed;
    }
    if (N == 3) Debug::Log("333");
    return OldLayoutCheck::Passed;
}

template class T2OldSave<1>;
template class T2OldSave<2>;
template class T2OldSave<3>;
template class T2OldSave<4>;
template class T2OldSave<5>;
template class T2OldSave<6>;

OldLayoutCheck CheckOldLayout(int version, const std::string& text) {
    switch (version) {
        case 1: return T2Save1::Check(text);
        case 2: return T2Save2::Check(text);
        case 3: return T2Save3::Check(text);
        case 4: return T2Save4::Check(text);
        case 5: return T2Save5::Check(text);
        case 6: return T2Save6::Check(text);
        default: return OldLayoutCheck::Unreadable;
    }
}

}  // namespace tindrel2
