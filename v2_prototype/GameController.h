#pragma once
// The V2 game controller: loads or creates the save when it is created, shows the map panel on
// its first frame, and writes nothing when the application quits.

#include "v2_prototype/V2Controller.h"

namespace TindrelV2 {

class GameController : public V2Controller {
public:
    // The loaded record passed the checksum test, or the world is new. False at application start.
    static inline bool CRCCheck = false;
    // A second permission to save; a new world sets it, and only a damaged file that could not be
    // kept aside clears it. True at application start.
    static inline bool TimeCheck = true;

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
};

}  // namespace TindrelV2
