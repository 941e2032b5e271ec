// A bend's radius, tangent points, centre and mid point, from the point of
// its row and the points before and after it.
#include <cmath>

#include "geometry/point_geometry.h"
#include "geometry/point_records.h"
#include "records/centre_record.h"
#include "records/definition_record.h"
#include "records/piping_fields.h"
#include "records/record_fields.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "tarvexpipedb/pipe_units.h"
#include "text/length_parsers.h"
#include "units/unit_tables.h"

namespace tarvex {
namespace rr = row_record;

namespace {

constexpr double kDegenerateLength = 1e-6;
constexpr double kTangentFit = 0.01;
constexpr double kFoldedBack = 1e-12;  // 1 - G² not above this: the legs fold back
// The radius of a bend for which none can be found: small but not 0, so
// that the bend is still computed.
constexpr double kNoRadius = 0.00001;
constexpr double kCentimetresPerInch = 2.54;
constexpr double kMillimetresPerInch = 25.4;

int InputSystem() { return ReadWord(State().header.modelHeader.data() + model_header::kInputUnits); }

double SmallLengthFactor() { return CurrentUnitFactor(TarvexPipeDb::UnitLengthSmall, true); }

// The nominal size of a definition in the model's small length unit.
double NominalSize(RecordView definition) {
  const FieldText field(definition, definition_record::kSize);
  const char* size = field.text;
  int32_t error = 0;
  bool named = (definition.Word(definition_record::kFlags) & definition_record::kNamedSizeFlag) != 0;
  if (InputSystem() == TarvexPipeDb::English || !named) {
    double length = ParseLength(size, error);
    return error ? 0 : SmallLengthFactor() * length;
  }
  // A named size is in inches whatever the model's units.
  double inches = ParseInchFraction(size, error);
  if (error) {
    error = 0;
    inches = ParseFeetInches(size, error) * 12;
    if (error) inches = 0;
  }
  switch (InputSystem()) {
    case TarvexPipeDb::Metric: return inches * kCentimetresPerInch;
    case TarvexPipeDb::SI: return inches * kMillimetresPerInch;
    default: return inches * SmallLengthFactor();
  }
}

struct BendRecords {
  RecordView row;
  uint8_t* nearTangent;
  uint8_t* farTangent;
  uint8_t* centre;
  uint8_t* mid;  // may be null
};

void ClearComputed(RecordView row) { SetFlagBit(row, rr::kFlags, row_flags::kBendComputed, false); }

// Steps 2 to 9 of a bend whose records exist; false where a step finds the
// geometry degenerate (what was written before stays).
bool ComputeBend(int position, const BendRecords& bend) {
  int previous = PrevPointRow(position);
  int next = NextPointRow(position);
  if (IsFromRow(bend.row) || !previous || !next) return false;
  RecordView before(RecordAtRow(previous));
  RecordView after(RecordAtRow(next));
  if (IsFromRow(after)) return false;

  RecordView centre(bend.centre);
  double radius = BendRadius(position);
  centre.SetFloat(centre_record::kRadius, static_cast<float>(radius));
  if (radius == 0) return false;

  Vec3 p = PointOf(bend.row), r = PointOf(before), s = PointOf(after);
  Vec3 u1 = Normalised(r - p), u2 = Normalised(s - p);
  double f = Length(r - p), h = Length(s - p);

  // The incoming leg ends where the bend before it ends.
  double g = f;
  if (before.Type() == rr::kBendType && HasRowFlag(before, row_flags::kBendComputed)) {
    uint8_t* far = LinkedRecordOfType(before, rr::kBendFar, bend_record::kType);
    if (far) g = Length(p - BendPointOf(RecordView(far)));
    if (g < kTangentFit) return false;
  }

  // The tangent length per unit of radius, tan of half the bend angle.
  Vec3 a = p + f * u2;
  double c = Length((a - r) / 2);
  Vec3 m = r + (a - r) / 2;
  double d = Length(m - p);
  if (c < kDegenerateLength || d / c < kDegenerateLength) return false;
  double t = d / c * radius;

  Vec3 nearPoint = p + t * u1;
  SetBendPoint(RecordView(bend.nearTangent), nearPoint);
  if (t - g > kTangentFit) return false;
  Vec3 farPoint = p + t * u2;
  SetBendPoint(RecordView(bend.farTangent), farPoint);
  if (t - h > kTangentFit) return false;

  Vec3 halfChord = (farPoint - nearPoint) / 2;
  double gRatio = Length(halfChord) / radius;
  double oneMinus = 1 - gRatio * gRatio;
  if (!(oneMinus > kFoldedBack)) return false;
  Vec3 w = nearPoint + halfChord - p;
  double i = Length(w);
  if (i < kDegenerateLength) return false;
  Vec3 centrePoint = p + (radius / std::sqrt(oneMinus)) * (w / i);
  SetCentrePoint(centre, centrePoint);

  if (bend.mid) {
    Vec3 outward = p - centrePoint;
    double length = Length(outward);
    SetBendPoint(RecordView(bend.mid), length < kDegenerateLength ? p : centrePoint + (radius / length) * outward);
  }
  return true;
}

}  // namespace

void ComputeBendGeometry(int position) {
  uint8_t* bytes = RecordAtRow(position);
  if (!bytes || RecordView(bytes).Type() != rr::kBendType) return;
  RecordView row(bytes);
  BendRecords bend{row, LinkedRecordOfType(row, rr::kBendNear, bend_record::kType),
                   LinkedRecordOfType(row, rr::kBendFar, bend_record::kType),
                   LinkedRecordOfType(row, rr::kBendCentre, centre_record::kType),
                   LinkedRecordOfType(row, rr::kBendMid, bend_record::kType)};
  if (!bend.nearTangent || !bend.farTangent || !bend.centre) {
    ClearComputed(row);
    return;
  }
  SetFlagBit(row, rr::kFlags, row_flags::kBendComputed, true);
  if (!ComputeBend(position, bend)) ClearComputed(row);
}

double BendRadius(int position) {
  uint8_t* bytes = RecordAtRow(position);
  if (!bytes) return kNoRadius;
  RecordView row(bytes);
  uint8_t* centre = LinkedRecordOfType(row, rr::kBendCentre, centre_record::kType);
  if (!centre) return kNoRadius;
  std::string word = RecordView(centre).Text(centre_record::kRadiusWord, centre_record::kRadiusWordLength);
  int32_t error = 0;
  double value = ParseBendRadius(word.c_str(), error);
  if (error) return kNoRadius;
  if (value > 0) return value * SmallLengthFactor();
  uint8_t* definition = LinkedRecordOfType(row, rr::kDefinition, definition_record::kType);
  if (value < 0 && definition) {
    double radius = -value * NominalSize(RecordView(definition));
    return radius == 0 ? kNoRadius : radius;
  }
  return kNoRadius;
}

}  // namespace tarvex
