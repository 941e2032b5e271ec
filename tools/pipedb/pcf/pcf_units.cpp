#include "pcf/pcf_units.h"

namespace pipedb::pcf {
namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kKilogramsPerPound = 0.45359237;
// The density factor of the model's unit tables (lb/cu.inch to kg/m3).
constexpr double kKilogramsPerCubicMetrePerPoundPerCubicInch = 27680.361;

// Millimetres per model coordinate, and per model size.
double MillimetresPerCoordinate(ModelSystem system) {
  switch (system) {
    case TarvexPipeDb::Metric: return 10;
    case TarvexPipeDb::SI: return 1;
    default: return 12 * kMillimetresPerInch;  // feet
  }
}
double MillimetresPerSize(ModelSystem system) {
  switch (system) {
    case TarvexPipeDb::Metric: return 10;
    case TarvexPipeDb::SI: return 1;
    default: return kMillimetresPerInch;
  }
}

}  // namespace

ModelSystem SystemFor(LengthUnit coordinates) {
  return coordinates == LengthUnit::Inch ? TarvexPipeDb::English : TarvexPipeDb::Metric;
}

UnitFactors FileToModel(LengthUnit coordinates, WeightUnit weights, ModelSystem system) {
  double fileLength = coordinates == LengthUnit::Inch ? kMillimetresPerInch : 1;
  bool english = system != TarvexPipeDb::Metric && system != TarvexPipeDb::SI;
  double fileWeight = weights == WeightUnit::Pound ? kKilogramsPerPound : 1;
  UnitFactors factors;
  factors.coordinate = fileLength / MillimetresPerCoordinate(system);
  factors.size = kMillimetresPerInch / MillimetresPerSize(system);
  factors.radius = fileLength / MillimetresPerSize(system);
  factors.weight = english ? fileWeight / kKilogramsPerPound : fileWeight;
  factors.density = english ? 1 : kKilogramsPerCubicMetrePerPoundPerCubicInch;
  return factors;
}

LengthUnit FileLengthFor(ModelSystem system) {
  return system == TarvexPipeDb::Metric || system == TarvexPipeDb::SI ? LengthUnit::Millimetre : LengthUnit::Inch;
}

WeightUnit FileWeightFor(ModelSystem system) {
  return system == TarvexPipeDb::Metric || system == TarvexPipeDb::SI ? WeightUnit::Kilogram : WeightUnit::Pound;
}

double DefaultTolerance(LengthUnit coordinates) { return coordinates == LengthUnit::Inch ? 0.04 : 1.0; }

}  // namespace pipedb::pcf
