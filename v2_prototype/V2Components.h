#pragma once
// Registers the V2 behaviour that scene files name ("V2Controller").

namespace TindrelV2 {

void RegisterV2Components();

}  // namespace TindrelV2
