#include "units/unit_tables.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "store/model_state.h"

namespace tarvex {

namespace {

struct UnitRow {
  const char* english;
  float englishFactor;
  const char* metric;
  float metricFactor;
  const char* si;
  float siFactor;
};

// Entry by entry, the labels and factors of systems 1, 2 and 3.
constexpr std::array<UnitRow, TARVEX_UNIT_ENTRIES> kUnitRows = {{
    {"feet", 1.0f / 12, "cm", 2.54f, "mm", 25.4f},
    {"inch", 1.0f, "cm", 2.54f, "mm", 25.4f},
    {"inch", 1.0f / 12, "cm", 1.0f, "mm", 1.0f},
    {"degree", 57.29578f, "degree", 57.29578f, "degree", 57.29578f},
    {"lb", 1.0f, "Kg", 0.4535998f, "Newton", 4.448f},
    {"lb", 1.0f, "Kg", 0.4535998f, "Kg", 0.4535998f},
    {"inch-lb", 1.0f, "Kg-m", 0.011521436f, "Newton-m", 0.1129792f},
    {"inch-lb", 1.0f, "Kg-m", 0.011521436f, "Newton-m", 0.1129792f},
    {"inch/sec", 1.0f, "cm/sec", 2.54f, "mm/sec", 25.4f},
    {"lb/inch", 1.0f, "Kg/cm", 0.1785826f, "Newton/mm", 0.1751181f},
    {"lb/inch", 1.0f, "Kg/cm", 0.1785826f, "Kg/mm", 0.017858261f},
    {"lb-inch/deg", 0.017453292f, "Kg-m/deg", 0.000201087f, "Newton-m/deg", 0.001971859f},
    {"deg.F", 1.0f, "deg.C", 0.5555556f, "deg.C", 0.5555556f},
    {"inch/inch", 1.0f, "cm/cm", 1.0f, "mm/mm", 1.0f},
    {"lb/cu.inch", 1.0f, "Kg/m3", 27680.361f, "Kg/cu.m", 27680.361f},
    {"psi", 1.0f, "Kg/cm2", 0.07030811f, "MPa", 0.006894414f},
    {"psig", 1.0f, "Kg/cm2", 0.07030811f, "bar", 0.06894414f},
    {"psi", 1.0f, "Kg/cm2", 0.07030811f, "KPa", 6.894414f},
    {"inch/sec/sec", 1.0f, "cm/sec2", 2.54f, "mm/sec/sec", 25.4f},
    {"Hz", 1.0f, "Hz", 1.0f, "Hz", 1.0f},
    {"sq.inch", 1.0f, "cm2", 6.4516f, "sq.mm", 645.16f},
    {"psf", 144.0f, "Kg/cm2", 0.07030811f, "bar", 0.06894414f},
    {"lb/cu.ft", 1728.0f, "Kg/m3", 27680.361f, "Kg/cu.m", 27680.361f},
    {"second", 1.0f, "second", 1.0f, "second", 1.0f},
    {"cu.inch", 1.0f, "cm3", 16.387064f, "cu.mm", 16387.064f},
}};

// The custom system starts as English, except for this one label.
constexpr int kCustomAccelerationEntry = 18;
constexpr const char* kCustomAccelerationLabel = "inch/sq.sec";
constexpr std::size_t kLabelLength = TARVEX_UNIT_LABEL_SIZE - 1;

void SetLabel(char* buffer, const std::string& label) {
  std::memset(buffer, 0, TARVEX_UNIT_LABEL_SIZE);
  std::memcpy(buffer, label.data(), std::min(label.size(), kLabelLength));
}

}  // namespace

bool IsUnitSystem(int system) { return system >= TarvexPipeDb::English && system <= TarvexPipeDb::Custom; }

void FillUnitSystem(UNITS& units, int system) {
  for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i) {
    const UnitRow& row = kUnitRows[i];
    UnitEntry& entry = units.entries[i];
    std::string label;
    switch (system) {
      case TarvexPipeDb::Metric:
        label = row.metric;
        entry.factor = row.metricFactor;
        break;
      case TarvexPipeDb::SI:
        label = row.si;
        entry.factor = row.siFactor;
        break;
      case TarvexPipeDb::Custom:
        label = i == kCustomAccelerationEntry ? kCustomAccelerationLabel : row.english;
        label.resize(kLabelLength, ' ');
        entry.factor = row.englishFactor;
        break;
      default:
        label = row.english;
        entry.factor = row.englishFactor;
        break;
    }
    SetLabel(entry.label, label);
  }
}

void RestoreUnitTables() {
  // The fixed labels and factors of the four systems, made once: restoring
  // copies them into the singleton's own label buffers.
  struct FixedEntry {
    char label[TARVEX_UNIT_LABEL_SIZE];
    float factor;
  };
  using FixedSystem = std::array<FixedEntry, TARVEX_UNIT_ENTRIES>;
  constexpr int kFirst = TarvexPipeDb::English;
  static const auto fixed = [] {
    std::array<FixedSystem, TarvexPipeDb::Custom - kFirst + 1> systems{};
    for (int system = kFirst; system <= TarvexPipeDb::Custom; ++system) {
      FixedSystem& entries = systems[static_cast<size_t>(system - kFirst)];
      UNITS units{};
      for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i) units.entries[i].label = entries[static_cast<size_t>(i)].label;
      FillUnitSystem(units, system);
      for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i) entries[static_cast<size_t>(i)].factor = units.entries[i].factor;
    }
    return systems;
  }();
  CPipeGlobalUnits& tables = CPipeGlobalUnits::GetSingleton();
  for (int system = kFirst; system <= TarvexPipeDb::Custom; ++system) {
    UNITS& units = *tables.GetGlobalUnits(static_cast<TarvexPipeDb::TarvexPipeUnits>(system));
    const FixedSystem& entries = fixed[static_cast<size_t>(system - kFirst)];
    for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i) {
      std::memcpy(units.entries[i].label, entries[static_cast<size_t>(i)].label, TARVEX_UNIT_LABEL_SIZE);
      units.entries[i].factor = entries[static_cast<size_t>(i)].factor;
    }
  }
}

void SelectUnitTables(int input, int output) {
  CPipeGlobalUnits& tables = CPipeGlobalUnits::GetSingleton();
  ModelState& state = State();
  if (IsUnitSystem(input)) state.inputUnits = tables.GetGlobalUnits(static_cast<TarvexPipeDb::TarvexPipeUnits>(input));
  if (IsUnitSystem(output))
    state.outputUnits = tables.GetGlobalUnits(static_cast<TarvexPipeDb::TarvexPipeUnits>(output));
}

}  // namespace tarvex
