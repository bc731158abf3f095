#pragma once
// The game's one random source. Our own generator and our own conversion to [0, 1), so that
// one seed gives the same dice and the same deck with every compiler and standard library.
#include <cstdint>

namespace zi {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}
  void Seed(std::uint64_t seed) { state_ = seed; }
  std::uint64_t NextBits();
  // 0 <= r < 1, from the top 53 bits.
  double NextDouble();
  // Int(r * n) + 1, that is 1..n.
  int NextInt1(int n);

 private:
  std::uint64_t state_;
};

}  // namespace zi
