#include "generator/dice.h"

#include <cmath>

namespace weathergen {

int Die(RandomSource& random, Int16 sides) {
  return static_cast<int>(std::floor(static_cast<double>(random.Next()) * sides + 1.0));
}

int RollRange(RandomSource& random, Int16 min, Int16 max) {
  const Int16 width = Add16(Sub16(max, min), 1);
  return static_cast<int>(std::floor(width * static_cast<double>(random.Next()) + min));
}

}  // namespace weathergen
