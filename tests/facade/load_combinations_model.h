#pragma once
// Models with load cases and element data made through the facade, saved
// and opened again, and the combination record they leave in the store.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "facade/piping_model.h"
#include "objects/no_type.h"
#include "store/header_layout.h"
#include "store/load_combo_record.h"
#include "tarvexpipedb/pipe_element_loads.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_load_combo.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "translation/load_combinations/load_combination_table.h"

namespace tarvex::test {

// Case-mask bits as the combination record stores them.
namespace mask {
inline constexpr uint32_t kBase = 0x1, kP1 = 0x2, kP2 = 0x4, kP3 = 0x8;
inline constexpr uint32_t kT1 = 0x10, kT2 = 0x20, kT3 = 0x40;
inline constexpr uint32_t kD1 = 0x80, kD2 = 0x100, kD3 = 0x200;
inline constexpr uint32_t kS1 = 0x400, kS2 = 0x800, kS3 = 0x1000;
inline constexpr uint32_t kW1 = 0x2000, kW2 = 0x4000, kW3 = 0x8000;
inline constexpr uint32_t kR1 = 0x10000, kR2 = 0x20000, kR3 = 0x40000;
inline constexpr uint32_t kHistory = 0x80000, kHarmonic = 0x100000;
inline constexpr uint32_t kPitch1 = 0x400000;
inline constexpr uint32_t kForces = 0x4000000;
inline constexpr uint32_t kT4 = 0x8000000, kT5 = 0x10000000, kT6 = 0x20000000, kT7 = 0x40000000;
}  // namespace mask

// A displacement table with one value in column `column`.
inline TarvexPipeDb::DisplacementTable OneDisplacement(int column, float value) {
  TarvexPipeDb::DisplacementTable table;
  for (auto& row : table) row.fill(std::nanf(""));
  table[1][static_cast<size_t>(column)] = value;
  return table;
}

class LoadCombinationModel : public PipingModelTest {
 protected:
  // Three rows A (From), B, C.
  void AddRows() {
    AddRow(1, "A", "From");
    AddRow(2, "B");
    AddRow(3, "C");
  }
  // A load case on row `row`.
  CPipeLoad* AddLoad(int row, int id, const char* label, std::initializer_list<float> temperatures,
                     std::initializer_list<float> pressures) {
    CPipeLoad* load = Add<CPipeLoad>(id, label);
    int i = 0;
    for (float t : temperatures) load->SetTemperature(i++, t);
    i = 0;
    for (float p : pressures) load->SetPressure(i++, p);
    Row(row)->SetLoadId(id);
    return load;
  }
  // A new element-data item of `subtype` in slot `slot` of row `row`.
  template <class Item>
  Item* AddItem(int row, int slot, TarvexPipeDb::TarvexPipeTypes subtype) {
    if (subtype == TarvexPipeDb::PipeHarmonic)
      Objects().CreateNewObject(TarvexPipeDb::PipeHarmonicUser, TarvexPipeDb::kHarmonicUserId, kNoType);
    auto* item = dynamic_cast<Item*>(Objects().CreateNewObject(TarvexPipeDb::PipeExtraData, 0, subtype));
    EXPECT_NE(item, nullptr) << subtype;
    if (item) Row(row)->SetExtraDataId(slot, item->GetId());
    return item;
  }

  CPipeLoadCombo* Combo() { return Held<CPipeLoadCombo>(db, TarvexPipeDb::kLoadComboId, TarvexPipeDb::PipeLoadCombo); }

  // The combination record's masks, as many as its count.
  static std::vector<uint32_t> StoredMasks() {
    std::vector<uint32_t> masks;
    uint8_t* bytes = LoadCombinationRecord();
    if (!bytes) return masks;
    for (int i = 0; i < StoredCombinationCount(RecordView(bytes)); ++i) masks.push_back(CaseMaskOf(RecordView(bytes), i));
    return masks;
  }
  static bool TableIsDefault() {
    uint8_t* bytes = LoadCombinationRecord();
    return bytes && IsRegenerateFlagSet(RecordView(bytes));
  }
  static std::vector<uint8_t> CombinationRecordBytes() {
    return RecordBytes(HeaderWord(model_header::kLoadComboRecord));
  }

  // The texts of one combination's cells, joined by '|'.
  std::string CellsOf(const CLoadBuff& buffer, int combination, int columns = 8) {
    std::string text;
    for (int k = 0; k < columns; ++k) {
      if (k) text += '|';
      text += std::string(buffer.factorCells[combination][k], strnlen(buffer.factorCells[combination][k], 5));
    }
    return text;
  }
};

}  // namespace tarvex::test
