#pragma once
// The remake's game controller: the first behaviour the bootstrap adds.
//
// - Creation step: creates or loads the save record (MySave::Init), before any other remake
//   behaviour is created and before the container is built.
// - First-frame step (start-up): with a failed check only the log line "存档校验未通过！";
//   otherwise speed factor 1, the run's start stamp, the offline credit and the daily gift.
// - Quit step: saves when both flags are set; otherwise logs "非法数据，禁止保存", waits 500 ms
//   of game time (the engine keeps running completions after the quit steps) and quits.
//
// The flags live for the whole run and are not reset when the scene is entered again:
// - CRCCheck: the loaded save passed its checksum test, or a new game was made.
// - SaveCheck: saving is allowed.
// The tick, every save and the cloud slots need both.

#include "engine/Task.h"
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

    // Sum over the population buildings (Type 0) of their head count, each truncated.
    static int GetPop();

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    // Start-up steps, called only from Start.
    void CheckOfflineTime();
    void EverydayGift();

    static constexpr int kOfflineCreditCap = 200000;
    static constexpr int kOfflineMinimumGap = 30;

private:
    static engine::Task<void> QuitWithoutSaving();
};

}  // namespace Tindrel1EX
