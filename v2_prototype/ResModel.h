#pragma once
// A model of resources to come: no operations yet, and the container does not register it.

#include "platform/arch/Architecture.h"

namespace TindrelV2 {

class IResModel {
public:
    virtual ~IResModel() = default;
};

class ResModel : public platform::arch::AbstractModel, public IResModel {
protected:
    void OnInit() override {}
};

}  // namespace TindrelV2
