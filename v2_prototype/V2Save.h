#pragma once
// The V2 save record and its file.
//
// - V2Save::Instance is the one record for the whole run; the clock and the panels read and
//   change it in place.
// - The file is the persistent data folder + "/Tindrel2/Save2.txt": the record as indented JSON
//   (platform::json, Layout::Indented), UTF-8 without byte-order mark, one line feed after it.
//   Its member "crc" is ToCRC16 of the record's text from character 21 on (the comma after the
//   checksum), so the eight digits themselves are not covered. The test serialises the record as
//   read again: spacing and member order in the file do not matter, the values do.
// - The game only reads the file; Save exists, writes atomically, and nothing calls it.
// - Damage: a text under 41 characters keeps what it holds and gets a new world's entries added;
//   a text that is no readable record (not JSON, a list or GameTime null, a wrong type) starts a
//   new world. Both log "存档损坏，重新创建" and keep the file beside the save as
//   "Save2.damaged-<local time>.txt"; if that fails, saving is barred for the run.
// - The text accepted in place of the checksum is the setting v2.accepted_checksum (unset: none),
//   read at every Init and never logged.
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/SaveChecksum.h"
#include "v2_prototype/WorldRecords.h"

namespace TindrelV2 {

class V2Save {
public:
    // The record in use. Null until Init.
    static inline std::unique_ptr<V2Save> Instance;
    // The persistent data folder + "/Tindrel2/" and + "/Tindrel2/Save2.txt", taken from the
    // engine's data folder when asked, so every run (and test) uses its own.
    static std::string SavePathDirectory();
    static std::string SavePath();

    std::string crc = "00000000";
    std::string 珍惜数据请勿修改;  // always empty: its name is the notice to whoever opens the file
    std::string 用户ID;
    std::string 用户名;
    int Version = 1;
    TimeData GameTime{2023, 1, 1, 0};
    std::vector<区域> 区域列表;
    std::vector<地块> 地块列表;
    std::vector<仓库> 仓库列表;
    std::vector<建筑> 建筑列表;

    template <class V>
    void visit(V& v) {
        v.field("crc", crc);
        v.field("珍惜数据请勿修改", 珍惜数据请勿修改);
        v.field("用户ID", 用户ID);
        v.field("用户名", 用户名);
        v.field("Version", Version);
        v.field("GameTime", GameTime);
        v.field("区域列表", 区域列表);
        v.field("地块列表", 地块列表);
        v.field("仓库列表", 仓库列表);
        v.field("建筑列表", 建筑列表);
    }

    // A fresh record, then the file's world or a new one.
    static void Init();
    // Reads, parses and checks the file; nothing when there is none.
    static void Load();
    // Sets GameController::CRCCheck from the checksum of Instance, with its log lines.
    static void CRCCheck();
    // Adds a new world's entries to Instance, copying the signed-in account; writes nothing.
    static void NewData();
    static void AddDikuai();
    static void AddBuild();
    // Data version 5 becomes 6.
    static void VersionUpdate();
    // Writes the file with a fresh checksum when both flags allow it; true when written.
    static bool Save();

    // The indented text of a record, and the checksum of that text from character 21.
    static std::string Serialize(const V2Save& save);
    static std::string ComputeCrc(const V2Save& save);

    // The text accepted in place of the checksum (exactly 8 characters, else refused: false).
    static bool SetAcceptedCheckText(const std::string& text);
    static void ClearAcceptedCheckText();

private:
    // A damaged file: kept aside, then a new world on `record` (or on a default record).
    static void StartOver(std::unique_ptr<V2Save> record, const std::string& why);
    static inline foundation::AcceptedChecksum acceptedCheckText_;
};

}  // namespace TindrelV2
