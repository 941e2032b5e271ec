#pragma once
// Unit systems. The members of a model's objects hold their values in the
// model's input unit system (CPipeUnits::inputUnits: feet or inch in
// English, cm in metric, mm in SI, doc/json-model.md lists each quantity),
// as users type them; input and output each use one of four systems. A
// table's factor takes a value from the English base unit of its quantity
// (inch, pound, psi, degree Fahrenheit, radian) into the system's unit; the
// process holds the labels and factors in one table set.
#include <cstdint>
#include <memory>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_object.h"
#include "tarvexpipedb/units_record.h"

namespace TarvexPipeDb {

// The unit systems; the model header stores them as 16-bit words.
enum TarvexPipeUnits : int32_t {
  English = 1,
  Metric = 2,
  SI = 3,
  Custom = 4,  // per model; starts as English
};

// The quantities whose labels and factors can be asked for.
enum TarvexPipeUnitTypes : int32_t {
  UnitLength = 1,
  UnitLengthInch = 2,
  UnitLengthSmall = 3,
  UnitAngle = 4,
  UnitForce = 5,
  UnitWeight = 6,
  UnitMoment = 7,
  UnitStiffness = 10,
  UnitStiffness2 = 11,
  UnitRotationalStiffness = 12,
  UnitTemperature = 13,
  UnitStrain = 14,
  UnitDensity = 15,
  UnitStress = 16,
  UnitPressure = 17,
  UnitStress2 = 18,
  UnitAcceleration = 19,
  UnitFrequency = 20,
  UnitArea = 21,
  UnitWindPressure = 22,
  UnitFluidDensity = 23,
  UnitTime = 26,
  UnitAngle2 = 27,
};

}  // namespace TarvexPipeDb

// The labels and factors of the four systems, one UNITS record each. The
// singleton owns the 100 label buffers; a copy shares its label pointers and
// so must not outlive it.
class TARVEX_API CPipeGlobalUnits {
 public:
  static CPipeGlobalUnits& GetSingleton();

  CPipeGlobalUnits(const CPipeGlobalUnits& other);
  CPipeGlobalUnits& operator=(const CPipeGlobalUnits& other);
  ~CPipeGlobalUnits();

  // The record of system 1 to 4; null for any other value.
  UNITS* GetGlobalUnits(TarvexPipeDb::TarvexPipeUnits system);

 private:
  static constexpr int kSystems = 4;
  CPipeGlobalUnits();

  UNITS systems_[kSystems];
  // kSystems * TARVEX_UNIT_ENTRIES buffers of TARVEX_UNIT_LABEL_SIZE bytes;
  // held by the singleton only, empty in copies.
  std::unique_ptr<char[]> labelStore_;
};

// The model's choice of input and output system (type 3, id 999997).
class TARVEX_API CPipeUnits : public CPipeObject {
 public:
  CPipeUnits();
  CPipeUnits(const CPipeUnits& other);
  CPipeUnits& operator=(const CPipeUnits& other);
  ~CPipeUnits() override;

  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  TarvexPipeDb::TarvexPipeUnits GetInputUnits() const { return inputUnits; }
  void SetInputUnits(TarvexPipeDb::TarvexPipeUnits units) { inputUnits = units; }
  TarvexPipeDb::TarvexPipeUnits GetOutputUnits() const { return outputUnits; }
  void SetOutputUnits(TarvexPipeDb::TarvexPipeUnits units) { outputUnits = units; }

  // Makes the model header follow this object, output side then input side:
  // where the two differ and the header holds a system (1 to 4), the header
  // takes the object's system when that is one (else keeps its own) and the
  // header's change count rises by one. The current unit table of each side
  // becomes the object's system; a value that is no system keeps the table
  // in use.
  void SynchUnits() const;

  // After SynchUnits: the label of the quantity in the current input (input
  // true) or output table. Copies at most 12 characters and a NUL into
  // buffer (13 bytes) when it is not null and sets length to the label's
  // length (0 without a buffer). False, with length 0, for a quantity that
  // has no label or while no table is in use.
  bool GetUnitString(TarvexPipeDb::TarvexPipeUnitTypes type, bool input, char* buffer, int32_t& length) const;
  // After SynchUnits: the factor of the quantity in the current input or
  // output table; 1 for a quantity without one or while no table is in use.
  float GetUnitConvFactor(TarvexPipeDb::TarvexPipeUnitTypes type, bool input) const;
  // After SynchUnits: the factor between the length words "feet", "inch",
  // "cm" and "mm" (ignoring case) from "feet" or "inch"; 1 for any other pair.
  float GetUnitConvFactor(const char* from, const char* to) const;

 private:
  TarvexPipeDb::TarvexPipeUnits inputUnits;
  TarvexPipeDb::TarvexPipeUnits outputUnits;
};
