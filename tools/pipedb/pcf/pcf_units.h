#pragma once
// The units of a PCF and of the model made from it or written as one. A
// model's coordinates are in feet (English), cm (metric) or mm (SI); its
// section sizes and bend radii in inches, cm or mm; its weights in lb or
// kg. The factors are the exact ones of the inch (25.4 mm) and the pound
// (0.45359237 kg).
#include <optional>
#include <string_view>

#include "pcf/pcf_file.h"
#include "tarvexpipedb/pipe_units.h"

namespace pipedb::pcf {

using ModelSystem = TarvexPipeDb::TarvexPipeUnits;

// The system a PCF's coordinates suggest: metric for millimetres, English for inches.
ModelSystem SystemFor(LengthUnit coordinates);

struct UnitFactors {
  double coordinate;  // a model coordinate per file length
  double size;        // a model section size or bend radius per inch
  double radius;      // a model bend radius per file length
  double weight;      // a model weight per file weight
  double density;     // a model density per lb/cu.inch
};

// Factors from a file of the given units into a model of `system` (English,
// metric or SI).
UnitFactors FileToModel(LengthUnit coordinates, WeightUnit weights, ModelSystem system);

// The file units a model of `system` is written in: inches and pounds for
// English, millimetres and kilograms otherwise.
LengthUnit FileLengthFor(ModelSystem system);
WeightUnit FileWeightFor(ModelSystem system);

// The default tolerance of connections: 1 mm, or 0.04 in.
double DefaultTolerance(LengthUnit coordinates);

}  // namespace pipedb::pcf
