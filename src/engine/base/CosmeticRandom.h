// Chance for what is only seen or heard. How often that is asked for depends on the frame rate and on what happens to
// be loaded, so it has a stream apart from the rules'. Random::Seed seeds both.
#pragma once

namespace Engine::CosmeticRandom {

// As their namesakes in Random.
int Range(int min, int limit);
float Range(float min, float max);
float Value();
bool FlipCoin();

} // namespace Engine::CosmeticRandom
