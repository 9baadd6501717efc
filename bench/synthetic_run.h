#pragma once

#include "generator/generate.h"

namespace weathergen::bench {

/// A report of `days` made-up days with their records, for measuring the overview while runs
/// do not yet fill their records: a seasonal swing of highs and lows, spells of rain and snow
/// that carry over, record spells, winds and wind chills. The same `seed` makes the same run.
Report SyntheticRun(int days, unsigned seed);

}  // namespace weathergen::bench
