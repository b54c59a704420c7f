#pragma once
// The V2 events, sent through the container; neither carries anything.

namespace TindrelV2 {

// The end of a game hour (raised by the clock, heard by the top line).
struct SecondEvent {};
// Show the region buttons (raised by the map button, heard by the map panel).
struct ShowRegionButtonEvent {};

}  // namespace TindrelV2
