#pragma once
// The remake's game controller: the first behaviour the bootstrap adds.
//
// - Creation step: creates or loads the save record (MySave::Init), before any other remake
//   behaviour is created and before the container is built.
// - First-frame step (start-up): with a failed check only the log line "存档校验未通过！";
//   otherwise speed factor 1, the run's start stamp, the offline credit and the daily gift, then
//   the cloud version check is started.
// - Quit step: saves when both flags are set; otherwise logs "非法数据，禁止保存", waits 500 ms
//   of game time (the engine keeps running completions after the quit steps) and quits.
//
// The flags live for the whole run and are not reset when the scene is entered again:
// - CRCCheck: the loaded save passed its checksum test, or a new game was made.
// - SaveCheck: saving is allowed.
// The tick, every save and the cloud slots need both.
//
// The cloud steps (version record, the player's record, ranking, slots) run as tasks on the main
// thread that nobody awaits; they work on the statics only, so a scene that ended meanwhile is no
// harm. A failed request ends its step with one warning in the debug log and nothing shown,
// except a failed upload and a refused download, which the player reads in the message log.

#include <optional>
#include <vector>

#include "engine/Task.h"
#include "platform/cloud/CloudObject.h"
#include "remake/core/Tindrel1EXController.h"

namespace Tindrel1EX {

class GameController : public Tindrel1EXController {
public:
    static inline bool CRCCheck = false;
    static inline bool SaveCheck = true;

    // Population taken at start for the cloud record and the tab buttons.
    static inline int pop = 0;
    // The ranking query was made in this run.
    static inline bool result1Load = false;
    // A cloud slot was written or read in this run.
    static inline bool cloudSave = false;
    // The cloud version record was read.
    static inline bool TapLinked = false;
    static inline int NewVersion = 0;
    static inline int LowVersion = 0;
    static inline int PaihangNums = 3;
    // Rows of the ranking query, in order.
    static inline std::vector<platform::cloud::CloudObject> result1;
    // The player's cloud record, found or made at start.
    static inline std::optional<platform::cloud::CloudObject> LCData0;

    // Sum over the population buildings (Type 0) of their head count, each truncated.
    static int GetPop();

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    // Start-up steps, called only from Start.
    void CheckOfflineTime();
    void EverydayGift();

    // Cloud version record, then the player's record (started by the start-up, never awaited).
    static engine::Task<void> LCVersionCheck();
    static engine::Task<void> CheckLC();
    static engine::Task<void> NewLC();
    static engine::Task<void> OldLC();
    // Ranking query (once a run) and the two cloud slots (num 1 or 2; one upload or download a run).
    static engine::Task<void> Getresult1();
    static engine::Task<void> SaveCloud(int num);
    static engine::Task<void> LoadCloud(int num);

    static constexpr int kOfflineCreditCap = 200000;
    static constexpr int kOfflineMinimumGap = 30;

private:
    static engine::Task<void> QuitWithoutSaving();
};

}  // namespace Tindrel1EX
