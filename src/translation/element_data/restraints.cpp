// Displacements, anchors and supports: their records and objects, both ways.
#include <array>
#include <cmath>

#include "objects/extra_data_values.h"
#include "records/element_data_fields.h"
#include "records/restraint_records.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "translation/element_data/element_data_kind.h"
#include "translation/element_data/element_data_translation.h"
#include "translation/element_data/support_kinds.h"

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

// --- Anchor, type 11 ---

void ReadStiffnesses(RecordView record, const std::array<int, 3>& fields, std::array<float, 3>& values) {
  for (size_t i = 0; i < fields.size(); ++i) values[i] = ReadStiffnessField(record, fields[i]);
}

void WriteStiffnesses(RecordView record, const std::array<int, 3>& fields, const std::array<float, 3>& values) {
  for (size_t i = 0; i < fields.size(); ++i) WriteStiffnessField(record, fields[i], values[i]);
}

void ReadAnchor(RecordView record, CPipeAnchor& anchor) {
  anchor.SetLocation(ReadLocation(record, CPipeAnchor::kLocationSize).c_str());
  std::array<float, 3> stiffness1{};
  std::array<float, 3> stiffness2{};
  ReadStiffnesses(record, anchor_record::kStiffness1, stiffness1);
  ReadStiffnesses(record, anchor_record::kStiffness2, stiffness2);
  anchor.SetStiffness1(stiffness1);
  anchor.SetStiffness2(stiffness2);
  anchor.SetAnchorFlag((record.Word(element_data_record::kFlags) & anchor_record::kAnchorFlagBit) != 0 ? 1 : 0);
  DisplacementTable table = anchor.GetDisplacements();
  ReadDisplacementTable(record, table);
  anchor.SetDisplacements(table);
}

bool WriteAnchor(CPipeAnchor& anchor, RecordView record) {
  WriteLocation(record, anchor.GetLocation());
  if (anchor.GetAnchorFlag() != 0) record.SetWord(element_data_record::kFlags, anchor_record::kAnchorFlagBit);
  WriteStiffnesses(record, anchor_record::kStiffness1, anchor.GetStiffness1());
  WriteStiffnesses(record, anchor_record::kStiffness2, anchor.GetStiffness2());
  WriteDisplacementTable(record, anchor.GetDisplacements());
  return true;
}

// --- Support, type 12, with its continuation record of type 18 ---

using K = CPipeSupport::Kind;
constexpr std::array<SupportKindFields, 12> kSupportKinds = {{
    // kind            code  stiffness direction value1 vector limitValues
    {K::Rigid,          1,   false,    false,    false, true,  0},
    {K::Snubber,        5,   true,     true,     false, false, 0},
    {K::Spring,         2,   true,     false,    true,  false, 0},
    {K::Constant,       3,   false,    false,    true,  false, 0},
    {K::Undesigned,     4,   false,    false,    false, true,  0},
    {K::Guide,          6,   true,     false,    false, false, 0},
    {K::Linestop,       7,   true,     false,    false, false, 0},
    {K::Rotational,     8,   true,     true,     false, false, 0},
    {K::Inclined,       9,   true,     true,     true,  true,  0},
    {K::Oneway,        10,   false,    false,    false, false, 1},
    {K::Limitstop,     11,   true,     true,     false, false, 3},
    {K::Displacement,  12,   true,     true,     true,  true,  3},
}};

const SupportKindFields* SupportKindByCode(uint8_t code) {
  for (const SupportKindFields& fields : kSupportKinds)
    if (fields.code == code) return &fields;
  return nullptr;
}

bool IsLimitedKind(const SupportKindFields& fields) { return fields.limitValues > 0; }

namespace sr = support_record;
namespace sc = support_continuation_record;

// Reads a field of the continuation record, which may be missing.
float ContinuationField(uint8_t* continuation, int offset, float missing) {
  return continuation ? ReadNumberField(RecordView(continuation), offset) : missing;
}

void ReadSupport(RecordView record, CPipeSupport& support) {
  uint8_t* cont = LinkedRecord(record, sr::kContinuation);
  support.SetLocation(ReadLocation(record, CPipeSupport::kLocationSize).c_str());
  const SupportKindFields* fields = SupportKindByCode(record.Byte(sr::kKindCode));
  if (!fields) return;
  support.SetKind(fields->kind);
  if (fields->stiffness) support.SetStiffness(ReadStiffnessField(record, sr::kStiffness));
  if (fields->value1) support.SetSupportValue1(ReadNumberField(record, sr::kValue1));
  if (fields->direction) {
    std::array<float, 3> direction{};
    for (size_t i = 0; i < direction.size(); ++i) direction[i] = ReadNumberField(record, sr::kDirection[i]);
    support.SetDirection(direction);
  }
  if (fields->vector) {
    std::array<float, 3> vector = support.GetSupportVector();
    ReadSupportVector(record, vector);
    support.SetSupportVector(vector);
  }
  int8_t code = static_cast<int8_t>(record.Byte(sr::kDirectionCode));
  if (fields->kind == K::Oneway) support.SetOnewayCode(code);
  if (fields->kind == K::Limitstop) support.SetLimitstopCode(code);
  if (fields->limitValues >= 1) support.SetSupportValue3(ContinuationField(cont, sc::kValue3, support.GetSupportValue3()));
  if (fields->limitValues >= 3) {
    support.SetSupportValue4(ContinuationField(cont, sc::kValue4, support.GetSupportValue4()));
    support.SetSupportValue5(ContinuationField(cont, sc::kValue5, support.GetSupportValue5()));
  }
}

// The object keeps its direction at unit length once saved.
std::array<float, 3> NormalisedDirection(CPipeSupport& support) {
  std::array<float, 3> direction = support.GetDirection();
  float length = std::sqrt(direction[0] * direction[0] + direction[1] * direction[1] + direction[2] * direction[2]);
  if (length != 0.0f) {
    for (float& component : direction) component /= length;
    support.SetDirection(direction);
  }
  return direction;
}

bool WriteSupport(CPipeSupport& support, RecordView record) {
  WriteLocation(record, support.GetLocation());
  const SupportKindFields* fields = SupportKindOf(support.GetKind());
  if (!fields) return false;  // a bare record: no continuation, no name
  record.SetByte(sr::kKindCode, fields->code);
  WriteStiffnessField(record, sr::kStiffness, support.GetStiffness());
  WriteNumberField(record, sr::kValue1, support.GetSupportValue1());
  record.SetByte(sr::kDirectionCode, static_cast<uint8_t>(sr::kNoDirectionCode));
  record.SetByte(sr::kSpace, ' ');
  uint8_t* cont = TakeLinkedRecord(record, sr::kContinuation, sc::kType);
  if (IsLimitedKind(*fields)) {
    if (cont) {
      WriteNumberField(RecordView(cont), sc::kValue3, support.GetSupportValue3());
      WriteNumberField(RecordView(cont), sc::kValue4, support.GetSupportValue4());
      WriteNumberField(RecordView(cont), sc::kValue5, support.GetSupportValue5());
    }
    if (support.GetSupportValue3() > 1.0e-6f) record.SetWord(element_data_record::kFlags, sr::kLimitedFlagBit);
  }
  if (fields->kind == K::Oneway) record.SetByte(sr::kDirectionCode, static_cast<uint8_t>(support.GetOnewayCode() & 0xFF));
  if (fields->kind == K::Limitstop) record.SetByte(sr::kDirectionCode, static_cast<uint8_t>(support.GetLimitstopCode() & 0xFF));
  if (fields->vector) {
    WriteNumberField(record, sr::kVector0, support.GetSupportVector()[0]);
    if (cont) {
      WriteNumberField(RecordView(cont), sc::kVector1, support.GetSupportVector()[1]);
      WriteNumberField(RecordView(cont), sc::kVector2, support.GetSupportVector()[2]);
    }
  }
  std::array<float, 3> direction = NormalisedDirection(support);
  for (size_t i = 0; i < direction.size(); ++i) WriteNumberField(record, sr::kDirection[i], direction[i]);
  return true;
}

constexpr ContinuationLinks kTableLinks{3, displacement_record::kTableColumns};

constexpr std::array kRestraintKinds = {
    MakeKind<CPipeDispl, ReadDisplacement, WriteDisplacement>(
        displacement_record::kType, TarvexPipeDb::PipeDispl,
        NameLinkPlace::Split(displacement_record::kNameLinkHigh), kLegacyNameLinkByte1, kTableLinks),
    MakeKind<CPipeAnchor, ReadAnchor, WriteAnchor>(
        anchor_record::kType, TarvexPipeDb::PipeAnchor,
        NameLinkPlace::Split(anchor_record::kNameLinkHigh), kLegacyNameLinkByte1, kTableLinks),
    MakeKind<CPipeSupport, ReadSupport, WriteSupport>(
        sr::kType, TarvexPipeDb::PipeSupport,
        NameLinkPlace::InLinkedRecord(sr::kContinuation, sc::kNameLink), sr::kLegacyNameLink,
        ContinuationLinks{1, {sr::kContinuation}}),
};

}  // namespace

const SupportKindFields* SupportKindOf(int32_t kind) {
  for (const SupportKindFields& fields : kSupportKinds)
    if (fields.kind == kind) return &fields;
  return nullptr;
}

void ReadSupportVector(RecordView support, std::array<float, 3>& vector) {
  uint8_t* cont = LinkedRecord(support, support_record::kContinuation);
  vector[0] = ReadNumberField(support, support_record::kVector0);
  vector[1] = ContinuationField(cont, support_continuation_record::kVector1, vector[1]);
  vector[2] = ContinuationField(cont, support_continuation_record::kVector2, vector[2]);
}

std::span<const ElementDataKind> RestraintKinds() { return kRestraintKinds; }

}  // namespace tarvex
