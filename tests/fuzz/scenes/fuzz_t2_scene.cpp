// Chapter two's real scene (rules and interface) on a fuzzed save. A text that reads as a record
// of the current layout, or of an older one by its version, is written in that layout with its
// checksum, so the checks and the rules meet every value a record can hold; any other text is
// written as it is. Then five seconds of play (five ticks and their redraws) with the overview open.
#include <utility>

#include "chapter_two/core/T2OldSaves.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/core/T2UIStatics.h"
#include "chapter_two/interface/T2FightManager.h"
#include "scenes/FuzzScene.h"

namespace {

using namespace tindrel2;

// The text in the layout its version names, with its checksum; the text as it is otherwise.
std::string SaveText(std::string_view text) {
    T2Save current;
    if (!fuzz::ReadRecord(current, text)) return std::string(text);
    if (current.version == T2Save::kVersion) return fuzz::Checked(current);
    std::string old(text);
    const auto asLayout = [&]<int N>(std::integral_constant<int, N>) {
        T2OldSave<N> record;
        if (current.version == N && fuzz::ReadRecord(record, text)) old = fuzz::Checked(record);
    };
    [&]<int... N>(std::integer_sequence<int, N...>) { (asLayout(std::integral_constant<int, N + 1>{}), ...); }
    (std::make_integer_sequence<int, 6>{});
    return old;
}

void Reset() {
    T2UIStatics::ResetForTests();
    T2FightManager::ResetForTests();
    T2Save::Instance.reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reset();
    {
        fuzz::Program program;
        fuzz::PutFile(T2Save::FilePath(), SaveText(fuzz::Bytes(data, size)));
        // The village tab's overview and its two detail views.
        program.Play("Tindrel2", 5,
                     {"Canvas/MainPanel/BottomPanel/Toggle1", "Canvas/MainPanel/BottomPanel/Toggle0",
                      "Canvas/MainPanel/BottomPanel2/B0Panel/B0Button[0]", "Canvas/MainPanel/TotalPanel/DetailButton1",
                      "Canvas/MainPanel/TotalPanel/DetailButton2"});
    }
    Reset();
    return 0;
}
