// Displacements, anchors and supports: their records and objects, both ways.
#include <array>

#include "facade/element_data_fields.h"
#include "facade/element_data_kind.h"
#include "facade/restraint_records.h"
#include "objects/extra_data_values.h"
#include "tarvexpipedb/pipe_restraints.h"

namespace tarvex {
namespace {

using TarvexPipeDb::DisplacementTable;

// --- The displacement table, one continuation record per column ---

void ReadDisplacementTable(RecordView record, DisplacementTable& table) {
  for (size_t c = 0; c < table[0].size(); ++c) {
    uint8_t* column = LinkedRecord(record, displacement_record::kTableColumns[c]);
    if (!column) continue;
    for (size_t r = 0; r < table.size(); ++r)
      table[r][c] = ReadBlankAllowedField(RecordView(column), continuation_record::Field(static_cast<int>(r)));
  }
}

void WriteDisplacementTable(RecordView record, const DisplacementTable& table) {
  for (size_t c = 0; c < table[0].size(); ++c) {
    uint8_t* column = TakeContinuationRecord(record, displacement_record::kTableColumns[c]);
    if (!column) continue;
    for (size_t r = 0; r < table.size(); ++r)
      WriteBlankAllowedField(RecordView(column), continuation_record::Field(static_cast<int>(r)), table[r][c]);
  }
}

// --- Displacement, type 10 ---

void ReadDisplacement(RecordView record, CPipeDispl& displ) {
  displ.SetLocation(ReadLocation(record, CPipeDispl::kLocationSize).c_str());
  DisplacementTable table = displ.GetDisplacements();
  ReadDisplacementTable(record, table);
  displ.SetDisplacements(table);
}

bool WriteDisplacement(CPipeDispl& displ, RecordView record) {
  WriteLocation(record, displ.GetLocation());
  for (int field : displacement_record::kRigidFields) WriteStiffnessField(record, field, kRigidStiffness);
  WriteDisplacementTable(record, displ.GetDisplacements());
  return true;
}

constexpr ContinuationLinks kTableLinks{3, displacement_record::kTableColumns};

constexpr std::array kRestraintKinds = {
    MakeKind<CPipeDispl, ReadDisplacement, WriteDisplacement>(
        displacement_record::kType, TarvexPipeDb::PipeDispl,
        NameLinkPlace::Split(displacement_record::kNameLinkHigh), kLegacyNameLinkByte1, kTableLinks),
};

}  // namespace

std::span<const ElementDataKind> RestraintKinds() { return kRestraintKinds; }

}  // namespace tarvex
