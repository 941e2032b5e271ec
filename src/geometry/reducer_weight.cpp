// The weight of a reducer: the mean of the two pipe sections' metal areas
// over the length to the next connected point, times the density.
#include <string>

#include "geometry/pipe_weight.h"
#include "geometry/point_geometry.h"
#include "geometry/point_records.h"
#include "library/library_access.h"
#include "records/definition_record.h"
#include "records/fitting_records.h"
#include "records/material_record.h"
#include "records/piping_fields.h"
#include "records/record_fields.h"
#include "store/record_store.h"
#include "tarvexpipedb/pipe_units.h"
#include "text/left_justified.h"
#include "text/length_parsers.h"
#include "units/unit_tables.h"

namespace tarvex {
namespace rr = row_record;
namespace mr = material_record;

namespace {

constexpr int kWeightWidth = 8;
constexpr int kWeightDecimals = 2;

double InputFactor(TarvexPipeDb::TarvexPipeUnitTypes type) { return CurrentUnitFactor(type, true); }

double LengthField(RecordView record, int offset) {
  int32_t error = 0;
  double value = ParseLength(FieldText(record, offset).text, error);
  return error ? 0 : value;
}

// Outside diameter squared less inside diameter squared, in inches.
double MetalOfSection(RecordView definition) {
  double inch = InputFactor(TarvexPipeDb::UnitLengthInch);
  return SectionMetal(LengthField(definition, definition_record::kDefValues[0]) / inch,
                      LengthField(definition, definition_record::kDefValues[1]) / inch);
}

double Density(RecordView material) {
  return MaterialDensity(material.Text(mr::kMaterialType, mr::kMaterialTypeWidth),
                         FieldText(material, mr::kDensity).text);
}

}  // namespace

void ComputeReducerWeight(RecordView reducer, int position) {
  uint8_t* bytes = RecordAtRow(position);
  if (!bytes) return;
  RecordView row(bytes);
  uint8_t* definition = LinkedRecordOfType(row, rr::kDefinition, definition_record::kType);
  uint8_t* material = LinkedRecordOfType(row, rr::kMaterial, mr::kType);
  int next = NextConnectedPointRow(position);
  if (!definition || !material || !next) return;
  RecordView nextRow(RecordAtRow(next));
  uint8_t* nextDefinition = LinkedRecordOfType(nextRow, rr::kDefinition, definition_record::kType);
  if (!nextDefinition) return;

  Vec3 end = PointOf(nextRow);
  if (nextRow.Type() == rr::kBendType) {
    uint8_t* nearTangent = LinkedRecordOfType(nextRow, rr::kBendNear, bend_record::kType);
    if (!nearTangent) return;
    end = BendPointOf(RecordView(nearTangent));
  }
  double length = Length(end - PointOf(row)) / InputFactor(TarvexPipeDb::UnitLength);
  double metal = MetalOfSection(RecordView(definition)) + MetalOfSection(RecordView(nextDefinition));
  double weight = Density(RecordView(material)) * length * kPi / 8 * metal * InputFactor(TarvexPipeDb::UnitWeight);

  char text[kNumberFieldWidth + 8];
  FormatLeftJustifiedWithin(text, sizeof text, static_cast<float>(weight), kWeightWidth, kWeightDecimals);
  reducer.SetText(reducer_record::kValue, kNumberFieldWidth, text);
}

}  // namespace tarvex
