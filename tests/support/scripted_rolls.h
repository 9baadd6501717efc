#pragma once

#include "generator/random_source.h"

namespace weathergen::testing {

/// The Rand() value that makes Die(sides) roll `face`.
inline float D(int face, int sides) { return ScriptedRandom::Face(face, sides); }
inline float D100(int face) { return D(face, 100); }
inline float D20(int face) { return D(face, 20); }
inline float D10(int face) { return D(face, 10); }

/// The Rand() value that makes RollRange(min, max) roll `value`.
inline float InRange(int value, int min, int max) {
  return ScriptedRandom::Face(value - min + 1, max - min + 1);
}

}  // namespace weathergen::testing
