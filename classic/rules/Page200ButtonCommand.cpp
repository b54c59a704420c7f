#include "classic/rules/Page200ButtonCommand.h"

namespace tindrel1 {

void Page200ButtonCommand::Execute(int /*index*/, int /*ToggleNumber*/) {}

}  // namespace tindrel1
