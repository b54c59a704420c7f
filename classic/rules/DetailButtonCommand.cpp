#include "classic/rules/DetailButtonCommand.h"

namespace tindrel1 {

void DetailButtonCommand::Execute(int /*index*/, int /*ToggleNumber*/) {}

}  // namespace tindrel1
