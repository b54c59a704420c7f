#pragma once
// Every component type the program's scene and template files may name. Each library that
// brings components adds its registration call to RegisterAllComponents().

namespace tindrel::app {

void RegisterAllComponents();

}  // namespace tindrel::app
