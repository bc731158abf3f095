#include "model/random.h"

namespace zi {

// SplitMix64: small, fast, and every 64-bit state is a valid one, so any seed works.
std::uint64_t Random::NextBits() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

double Random::NextDouble() {
  constexpr double kTwoToMinus53 = 1.0 / 9007199254740992.0;
  return static_cast<double>(NextBits() >> 11) * kTwoToMinus53;
}

int Random::NextInt1(int n) { return static_cast<int>(NextDouble() * n) + 1; }

}  // namespace zi
