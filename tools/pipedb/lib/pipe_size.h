#pragma once
// A pipe section taken from the pipe library by name: a size (its nominal
// pipe size as the library names it, "6" or "1-1/4") and a schedule number
// or weight class ("40", "STD"), answered with the outside diameter and the
// wall thickness in the section unit of a unit system (inch, cm, mm). The
// library holds them in inches. Model documents ("nps" and "schedule" of a
// definition) and the PCF importer take their sections from here.
#include <optional>
#include <string>
#include <string_view>

#include "library/pipe_library.h"
#include "tarvexpipedb/pipe_units.h"

namespace pipedb {

struct PipeSection {
  std::string size;        // the size as the library names it ("1-1/4")
  std::string schedule;    // the schedule as the library names it ("STD")
  // In the unit system's section unit, to the 7 significant digits of a
  // model's number field: the nominal pipe size as a number (1-1/4 is 1.25
  // inches; none when the library's name is no such number), the outside
  // diameter and the wall thickness.
  std::optional<double> nominalSize;
  double outsideDiameter = 0;
  double wall = 0;
};

// The section, or why there is none: a sentence naming what the library
// holds instead (its sizes, or the schedules of that size).
struct PipeSectionLookup {
  std::optional<PipeSection> section;
  std::string missing;
};

// The size is found by its name (case and trailing spaces ignored), by its
// nominal size in inches as a number ("1.25", "0.5"), or by its metric
// designation ("DN 150", "dn150"); the schedule by its name (case and
// trailing spaces ignored). Values come in the section unit of `system`
// (factor of the "inch" entry of its unit table; a custom system as the
// process holds it now).
PipeSectionLookup FindPipeSection(const tarvex::PipeLibrary& library, std::string_view size, std::string_view schedule,
                                  TarvexPipeDb::TarvexPipeUnits system);

// The nominal size in inches that a size name stands for ("1-1/4" 1.25,
// "3/8" 0.375, "12" 12); nothing for a name that is not such a number.
std::optional<double> NominalInchesOfName(std::string_view name);

}  // namespace pipedb
