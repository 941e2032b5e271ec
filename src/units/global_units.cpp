#include <cstring>

#include "tarvexpipedb/pipe_units.h"
#include "units/unit_tables.h"

CPipeGlobalUnits& CPipeGlobalUnits::GetSingleton() {
  static CPipeGlobalUnits singleton;
  return singleton;
}

CPipeGlobalUnits::CPipeGlobalUnits()
    : systems_{}, labelStore_(new char[kSystems * TARVEX_UNIT_ENTRIES * TARVEX_UNIT_LABEL_SIZE]()) {
  char* next = labelStore_.get();
  for (int system = 0; system < kSystems; ++system) {
    for (UnitEntry& entry : systems_[system].entries) {
      entry.label = next;
      next += TARVEX_UNIT_LABEL_SIZE;
    }
    tarvex::FillUnitSystem(systems_[system], system + 1);
  }
}

CPipeGlobalUnits::CPipeGlobalUnits(const CPipeGlobalUnits& other) {
  std::memcpy(systems_, other.systems_, sizeof systems_);
}

CPipeGlobalUnits& CPipeGlobalUnits::operator=(const CPipeGlobalUnits& other) {
  if (this != &other) std::memcpy(systems_, other.systems_, sizeof systems_);
  return *this;
}

CPipeGlobalUnits::~CPipeGlobalUnits() = default;

UNITS* CPipeGlobalUnits::GetGlobalUnits(TarvexPipeDb::TarvexPipeUnits system) {
  if (!tarvex::IsUnitSystem(system)) return nullptr;
  return &systems_[system - 1];
}
