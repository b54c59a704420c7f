#pragma once
// Frame time of the current engine.
//
// Rules:
// - deltaTime() is the frame time handed to Engine::Frame(), capped at maximumDeltaTime() (1/3 s)
//   so that a process that was suspended does not count the pause as play; inside FixedUpdate()
//   it reads fixedDeltaTime().
// - fixedDeltaTime() is 0.02 s (50 fixed steps a second); it is not configurable.
// - time() is the game time at the start of the frame: the sum of the capped frame times.
//   Fixed steps catch up with it, so one frame runs about a third of a second of them
//   (16, or 17 with the carried remainder).

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float fixedDeltaTime() { return 0.02f; }
    static float maximumDeltaTime() { return 1.0f / 3.0f; }
    static float time();
    static double timeAsDouble();
    static std::uint64_t frameCount();
};

}  // namespace engine
