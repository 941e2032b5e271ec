#pragma once
// A record store of rows, bends, definitions, materials and reducers, built
// record by record for the point geometry, with the model's unit system and
// coordinate switch in the header, and readers of what the geometry wrote.
#include <gtest/gtest.h>

#include <string>

#include "geometry/point_records.h"
#include "geometry/vector3.h"
#include "records/centre_record.h"
#include "records/fitting_records.h"
#include "records/row_record.h"
#include "store/header_layout.h"
#include "support/piping_records.h"
#include "tarvexpipedb/pipe_units.h"
#include "units/unit_tables.h"

namespace tarvex::test {

// What a point or bend record holds before the geometry writes it: a value
// no computation gives, so that an unwritten point shows.
inline constexpr float kUnwritten = -777.0f;

inline void ExpectNear(Vec3 actual, Vec3 expected, double tolerance = 1e-5) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline bool IsUnwritten(Vec3 point) { return point.x == kUnwritten && point.y == kUnwritten && point.z == kUnwritten; }

struct BendFields {
  std::string radiusWord = "2";
  bool mid = false;
};

class GeometryStore : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeStore(kRecords);
    UseUnits(TarvexPipeDb::English);
  }
  void TearDown() override { ResetState(); }

  static void UseUnits(int system) {
    WriteWord(State().header.modelHeader.data() + model_header::kInputUnits, static_cast<int16_t>(system));
    WriteWord(State().header.modelHeader.data() + model_header::kOutputUnits, static_cast<int16_t>(system));
    SelectUnitTables(system, system);
  }
  static void SetAbsolute(bool absolute) {
    WriteWord(State().header.modelHeader.data() + model_header::kCoordAbsolute, absolute ? 1 : 0);
  }

  int Take() { return next_++; }

  RecordView AddRow(int position, RowFields fields) { return PutRowRecord(position, Take(), fields); }

  // A bend row with its near, far and (when asked) mid records and its
  // centre record, all holding kUnwritten where the geometry writes.
  RecordView AddBend(int position, RowFields fields, const BendFields& bend = {}) {
    fields.type = row_record::kBendType;
    int index = Take();
    fields.analysisWord1 = static_cast<int16_t>(Auxiliary(index, bend_record::kNearCode));
    fields.word70 = static_cast<int16_t>(Auxiliary(index, bend_record::kFarCode));
    int centre = Take();
    RecordView centreRecord = PutCentreRecord(centre, index, bend.radiusWord);
    centreRecord.SetFloat(centre_record::kRadius, kUnwritten);
    SetCentrePoint(centreRecord, {kUnwritten, kUnwritten, kUnwritten});
    fields.word72 = static_cast<int16_t>(centre);
    fields.word74 = static_cast<int16_t>(bend.mid ? Auxiliary(index, bend_record::kMidCode) : 0);
    return PutRowRecord(position, index, fields);
  }

  // A definition with a nominal size and the outside diameter and wall
  // thickness fields.
  int AddDefinition(const std::string& size, bool named = false, const std::string& outside = "",
                    const std::string& wall = "") {
    int index = Take();
    DefinitionFields fields;
    fields.label = std::to_string(index);
    fields.size = size;
    fields.namedSize = named;
    fields.values[0] = outside;
    fields.values[1] = wall;
    PutDefinitionRecord(index, fields);
    return index;
  }

  int AddMaterial(const std::string& type, const std::string& density) {
    int index = Take();
    MaterialFields fields;
    fields.label = std::to_string(index);
    fields.materialType = type;
    fields.density = density;
    PutMaterialRecord(index, fields);
    return index;
  }

  // A reducer record whose weight field holds `weight` (blank: spaces).
  int AddReducer(const std::string& weight, int16_t recompute = 0) {
    int index = Take();
    RecordView reducer = Put(index, reducer_record::kType);
    if (weight.empty())
      reducer.SetText(reducer_record::kValue, 9, std::string(8, ' '));
    else
      reducer.SetText(reducer_record::kValue, 9, weight);
    reducer.SetWord(reducer_record::kRecompute, recompute);
    return index;
  }

  static RecordView RowRecord(int position) { return RowAt(position); }
  static Vec3 PointAt(int position) { return PointOf(RowAt(position)); }
  static bool Computed(int position) { return HasRowFlag(RowAt(position), row_flags::kBendComputed); }
  static RecordView Linked(int position, int word) { return At(RowAt(position).Word(word)); }
  static Vec3 NearOf(int position) { return BendPointOf(Linked(position, row_record::kBendNear)); }
  static Vec3 FarOf(int position) { return BendPointOf(Linked(position, row_record::kBendFar)); }
  static Vec3 MidOf(int position) { return BendPointOf(Linked(position, row_record::kBendMid)); }
  static Vec3 CentreOf(int position) { return CentrePointOf(Linked(position, row_record::kBendCentre)); }
  static float RadiusOf(int position) { return Linked(position, row_record::kBendCentre).Float(centre_record::kRadius); }
  static std::string WeightOf(int reducer) { return At(reducer).Text(reducer_record::kValue, 9); }
  static std::string CoordText(int position, int n) {
    return RowAt(position).Text(row_record::kCoords[static_cast<size_t>(n)], row_record::kCoordWidth);
  }

  static constexpr int kRecords = 320;

 private:
  int Auxiliary(int owner, int code) {
    int index = Take();
    RecordView record = Put(index, bend_record::kType);
    record.SetWord(bend_record::kOwner, static_cast<int16_t>(owner));
    record.SetWord(bend_record::kPositionWord, static_cast<int16_t>(code << bend_record::kPositionShift));
    SetBendPoint(record, {kUnwritten, kUnwritten, kUnwritten});
    return index;
  }

  int next_ = 1;
};

// Rows as the tables below write them.
inline RowFields From(std::array<std::string, 3> coords, const std::string& label = "") {
  RowFields fields;
  fields.kind = 'F';
  fields.coords = std::move(coords);
  fields.label = label;
  return fields;
}
inline RowFields To(std::array<std::string, 3> coords, const std::string& label = "") {
  RowFields fields = From(std::move(coords), label);
  fields.kind = ' ';
  return fields;
}

}  // namespace tarvex::test
