#pragma once
// The unit system a model's values are given in (its input system), with
// the labels and factors of its unit table, for the commands that show or
// convert values.
#include <string>

#include "tarvexpipedb/pipe_units.h"

class CObjectInventory;

namespace pipedb {

// Entries of a unit table (see doc/json-model.md): the quantities the tool
// names.
namespace unit_entry {
inline constexpr int kLength = 0;         // coordinates: feet, cm, mm
inline constexpr int kSection = 1;        // sizes, diameters, walls: inch, cm, mm
inline constexpr int kAngle = 3;          // degree
inline constexpr int kForce = 4;          // lb, Kg, Newton
inline constexpr int kWeight = 5;         // lb, Kg, Kg
inline constexpr int kMoment = 6;         // inch-lb, Kg-m, Newton-m
inline constexpr int kStiffness = 9;      // lb/inch, Kg/cm, Newton/mm
inline constexpr int kRotationalStiffness = 11;
inline constexpr int kTemperature = 12;   // deg.F, deg.C
inline constexpr int kDensity = 14;       // lb/cu.inch, Kg/m3
inline constexpr int kPressure = 15;      // psi, Kg/cm2, MPa
}  // namespace unit_entry

// "English", "Metric", "SI", "Custom"; "unknown" for any other value.
const char* UnitSystemName(int system);

class ModelUnits {
 public:
  // The table of a system (1 to 4; a custom system as the process holds it
  // now, that is as the model that uses it filled it); null table otherwise.
  explicit ModelUnits(int system);

  int System() const { return system_; }
  bool Known() const { return table_ != nullptr; }
  // The label of an entry without the spaces that pad it; "" without a table.
  std::string Label(int entry) const;
  // A value in the English base unit times the factor is the value in this
  // system's unit (temperatures: differences); 1 without a table.
  double Factor(int entry) const;

 private:
  int system_;
  const UNITS* table_;
};

// The input system of the model in hand (its units object).
ModelUnits InputUnitsOf(const CObjectInventory& inventory);

}  // namespace pipedb
