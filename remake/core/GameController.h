#pragma once
// The remake's game controller. Only the two integrity flags are declared here so far; the
// controller itself (start-up, offline credit, daily gift, saving on quit) completes this class.
//
// The flags live for the whole run and are not reset when the scene is entered again:
// - CRCCheck: the loaded save passed its checksum test, or a new game was made.
// - SaveCheck: saving is allowed.
// The tick, every save and the cloud slots need both.

namespace Tindrel1EX {

class GameController {
public:
    static inline bool CRCCheck = false;
    static inline bool SaveCheck = true;
};

}  // namespace Tindrel1EX
