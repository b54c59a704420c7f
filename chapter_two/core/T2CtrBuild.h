#pragma once
// Buildings' land: one saved building per row of the building table (aligned at every start, also
// with an untrusted save) and the move of free land to a building when it is extended.

#include "chapter_two/core/T2Tables.h"
#include "foundation/SingletonMono.h"

namespace tindrel2 {

class T2CtrBuild : public foundation::SingletonMono<T2CtrBuild> {
public:
    void Awake() override;
    void InitBuildList();
    // Does nothing (no text) when less than `area` is free.
    void AddBuild(BuildName buildname, int area);
};

}  // namespace tindrel2
