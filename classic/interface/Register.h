#pragma once
// Registers the classic interface manager under the name the classic bootstrap creates it by.
// Safe to call more than once.

namespace tindrel1 {

void RegisterClassicInterfaceComponents();

}  // namespace tindrel1
