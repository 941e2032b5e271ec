#include "tarvexpipedb/pipe_load_combo.h"

#include "objects/checked_index.h"
#include "objects/fixed_text.h"

CPipeLoadCombo::CPipeLoadCombo() : count_(0), table_{}, trailing_{} {
  SetType(TarvexPipeDb::PipeLoadCombo);
}

CPipeLoadCombo::CPipeLoadCombo(const CPipeLoadCombo& other) = default;
CPipeLoadCombo& CPipeLoadCombo::operator=(const CPipeLoadCombo& other) = default;
CPipeLoadCombo::~CPipeLoadCombo() = default;

bool CPipeLoadCombo::IsSameAs(const CPipeObject&) const { return false; }

const char* CPipeLoadCombo::GetFactorCell(int combination, int column) const {
  if (!tarvex::InRange<CLoadBuff::kCombinations>(combination) || !tarvex::InRange<CLoadBuff::kColumns>(column))
    return "";
  return table_.factorCells[combination][column];
}

void CPipeLoadCombo::SetFactorCell(int combination, int column, const char* text) {
  if (!tarvex::InRange<CLoadBuff::kCombinations>(combination) || !tarvex::InRange<CLoadBuff::kColumns>(column))
    return;
  tarvex::SetMemberText(*this, tarvex::EntryName("factorCells", combination) + "/" + std::to_string(column),
                        table_.factorCells[combination][column], text);
}

int16_t CPipeLoadCombo::GetGroupPosition(int group) const {
  return tarvex::ElementOr(table_.groupPositions, group, int16_t{0});
}
void CPipeLoadCombo::SetGroupPosition(int group, int16_t value) {
  tarvex::SetElement(table_.groupPositions, group, value);
}
int16_t CPipeLoadCombo::GetCaseCount(int group) const {
  return tarvex::ElementOr(table_.caseCounts, group, int16_t{0});
}
void CPipeLoadCombo::SetCaseCount(int group, int16_t value) {
  tarvex::SetElement(table_.caseCounts, group, value);
}
int16_t CPipeLoadCombo::GetThermalCaseFlag(int index) const {
  return tarvex::ElementOr(table_.thermalCaseFlags, index, int16_t{0});
}
void CPipeLoadCombo::SetThermalCaseFlag(int index, int16_t value) {
  tarvex::SetElement(table_.thermalCaseFlags, index, value);
}
int16_t CPipeLoadCombo::GetPressureCaseFlag(int index) const {
  return tarvex::ElementOr(table_.pressureCaseFlags, index, int16_t{0});
}
void CPipeLoadCombo::SetPressureCaseFlag(int index, int16_t value) {
  tarvex::SetElement(table_.pressureCaseFlags, index, value);
}
int16_t CPipeLoadCombo::GetLayoutValue(int index) const {
  return tarvex::ElementOr(table_.layoutValues, index, int16_t{0});
}
void CPipeLoadCombo::SetLayoutValue(int index, int16_t value) {
  tarvex::SetElement(table_.layoutValues, index, value);
}
