#include "tarvexpipedb/pipe_units.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "store/byte_order.h"
#include "store/model_state.h"
#include "text/ascii.h"
#include "units/unit_tables.h"

using namespace TarvexPipeDb;

namespace {

constexpr int kFactorOne = -1;  // the quantity's factor is always 1

struct Quantity {
  TarvexPipeUnitTypes type;
  int labelEntry;
  int factorEntry;  // or kFactorOne
};

constexpr std::array<Quantity, 23> kQuantities = {{
    {UnitLength, 0, 0},
    {UnitLengthInch, 1, 1},
    {UnitLengthSmall, 2, 2},
    {UnitAngle, 3, kFactorOne},
    {UnitForce, 4, 4},
    {UnitWeight, 5, 5},
    {UnitMoment, 6, 6},
    {UnitStiffness, 9, kFactorOne},
    {UnitStiffness2, 10, 10},
    {UnitRotationalStiffness, 11, 11},
    {UnitTemperature, 12, 12},
    {UnitStrain, 13, kFactorOne},
    {UnitDensity, 14, 14},
    {UnitStress, 15, kFactorOne},
    {UnitPressure, 16, 16},
    {UnitStress2, 17, 17},
    {UnitAcceleration, 18, 18},
    {UnitFrequency, 19, kFactorOne},
    {UnitArea, 20, 20},
    {UnitWindPressure, 21, 21},
    {UnitFluidDensity, 22, 22},
    {UnitTime, 23, kFactorOne},
    {UnitAngle2, 3, kFactorOne},
}};

const Quantity* FindQuantity(TarvexPipeUnitTypes type) {
  for (const Quantity& quantity : kQuantities)
    if (quantity.type == type) return &quantity;
  return nullptr;
}

const UNITS* CurrentTable(bool input) {
  const tarvex::ModelState& state = tarvex::State();
  return input ? state.inputUnits : state.outputUnits;
}

// One side of SynchUnits: the header word at offset, the object's system,
// and the current table of that side.
void SynchSide(int offset, TarvexPipeUnits objectSystem, const UNITS*& currentTable) {
  uint8_t* header = tarvex::State().header.modelHeader.data();
  int16_t headerSystem = tarvex::ReadWord(header + offset);
  if (objectSystem != headerSystem && tarvex::IsUnitSystem(headerSystem)) {
    if (tarvex::IsUnitSystem(objectSystem)) tarvex::WriteWord(header + offset, static_cast<int16_t>(objectSystem));
    uint8_t* changeCount = header + tarvex::model_header::kChangeCount;
    tarvex::WriteWord(changeCount, static_cast<int16_t>(tarvex::ReadWord(changeCount) + 1));
  }
  // There is no table for a value that is no system: the one in use stays.
  if (tarvex::IsUnitSystem(objectSystem)) currentTable = CPipeGlobalUnits::GetSingleton().GetGlobalUnits(objectSystem);
}

bool IsWord(const char* text, std::string_view word) { return tarvex::EqualIgnoringAsciiCase(text, word); }

struct LengthFactor {
  std::string_view from;
  std::string_view to;
  float factor;
};

constexpr std::array<LengthFactor, 6> kLengthFactors = {{
    {"feet", "mm", 304.8f},
    {"feet", "cm", 30.48f},
    {"feet", "inch", 12.0f},
    {"inch", "mm", 25.4f},
    {"inch", "cm", 2.54f},
    {"inch", "feet", 1.0f / 12},
}};

}  // namespace

CPipeUnits::CPipeUnits() : inputUnits(static_cast<TarvexPipeUnits>(0)), outputUnits(static_cast<TarvexPipeUnits>(0)) {
  SetType(PipeUnits);
}

CPipeUnits::CPipeUnits(const CPipeUnits& other) = default;
CPipeUnits& CPipeUnits::operator=(const CPipeUnits& other) = default;
CPipeUnits::~CPipeUnits() = default;

bool CPipeUnits::IsSameAs(const CPipeObject& other) const {
  if (!CPipeObject::IsSameAs(other)) return false;
  const auto* units = dynamic_cast<const CPipeUnits*>(&other);
  return units != nullptr && inputUnits == units->inputUnits && outputUnits == units->outputUnits;
}

void CPipeUnits::SynchUnits() const {
  tarvex::ModelState& state = tarvex::State();
  SynchSide(tarvex::model_header::kOutputUnits, outputUnits, state.outputUnits);
  SynchSide(tarvex::model_header::kInputUnits, inputUnits, state.inputUnits);
}

bool CPipeUnits::GetUnitString(TarvexPipeUnitTypes type, bool input, char* buffer, int32_t& length) const {
  SynchUnits();
  length = 0;
  const Quantity* quantity = FindQuantity(type);
  const UNITS* table = CurrentTable(input);
  if (quantity == nullptr || table == nullptr) return false;
  const char* label = table->entries[quantity->labelEntry].label;
  if (buffer != nullptr) {
    std::size_t size = label == nullptr ? 0 : strnlen(label, TARVEX_UNIT_LABEL_SIZE - 1);
    if (size > 0) std::memcpy(buffer, label, size);
    buffer[size] = '\0';
    length = static_cast<int32_t>(size);
  }
  return true;
}

float tarvex::CurrentUnitFactor(TarvexPipeUnitTypes type, bool input) {
  const Quantity* quantity = FindQuantity(type);
  const UNITS* table = CurrentTable(input);
  if (quantity == nullptr || table == nullptr || quantity->factorEntry == kFactorOne) return 1.0f;
  return table->entries[quantity->factorEntry].factor;
}

float CPipeUnits::GetUnitConvFactor(TarvexPipeUnitTypes type, bool input) const {
  SynchUnits();
  return tarvex::CurrentUnitFactor(type, input);
}

float CPipeUnits::GetUnitConvFactor(const char* from, const char* to) const {
  SynchUnits();
  if (from == nullptr || to == nullptr) return 1.0f;
  for (const LengthFactor& pair : kLengthFactors)
    if (IsWord(from, pair.from) && IsWord(to, pair.to)) return pair.factor;
  return 1.0f;
}
