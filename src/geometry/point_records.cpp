#include "geometry/point_records.h"

#include <string_view>

#include "records/centre_record.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "text/length_parsers.h"

namespace tarvex {
namespace rr = row_record;

uint8_t* RecordAtRow(int position) { return GetRecord(RowIndexEntry(position)); }

namespace {

Vec3 FloatsAt(RecordView record, int offset) {
  return {record.Float(offset), record.Float(offset + 4), record.Float(offset + 8)};
}

void SetFloatsAt(RecordView record, int offset, Vec3 point) {
  record.SetFloat(offset, static_cast<float>(point.x));
  record.SetFloat(offset + 4, static_cast<float>(point.y));
  record.SetFloat(offset + 8, static_cast<float>(point.z));
}

}  // namespace

Vec3 PointOf(RecordView record) { return FloatsAt(record, rr::kValues[0]); }
void SetPoint(RecordView record, Vec3 point) { SetFloatsAt(record, rr::kValues[0], point); }
Vec3 BendPointOf(RecordView auxiliary) { return FloatsAt(auxiliary, bend_record::kPoint); }
void SetBendPoint(RecordView auxiliary, Vec3 point) { SetFloatsAt(auxiliary, bend_record::kPoint, point); }
Vec3 CentrePointOf(RecordView centre) { return FloatsAt(centre, centre_record::kCentre); }
void SetCentrePoint(RecordView centre, Vec3 point) { SetFloatsAt(centre, centre_record::kCentre, point); }

Vec3 CoordinateTextsOf(RecordView record) {
  char texts[3][rr::kCoordWidth + 1] = {};
  for (size_t n = 0; n < 3; ++n) {
    const std::string_view field = record.TextView(rr::kCoords[n], rr::kCoordWidth);
    field.copy(texts[n], field.size());
  }
  return PointOfTexts(texts[0], texts[1], texts[2]);
}

Vec3 PointOfTexts(const char* x, const char* y, const char* z) {
  auto value = [](const char* text) {
    int32_t error = 0;
    const double feet = ParseFeetInches(text, error);
    return error != 0 ? 0.0 : feet;
  };
  return {value(x), value(y), value(z)};
}

bool IsFromRow(RecordView record) {
  char kind = static_cast<char>(record.Byte(rr::kKind));
  return kind == 'F' || kind == 'f';
}

bool IsCommentRow(RecordView record) {
  char kind = static_cast<char>(record.Byte(rr::kKind));
  return kind == 'C' || kind == 'c';
}

bool HasRowFlag(RecordView record, int16_t bit) { return (record.Word(rr::kFlags) & bit) != 0; }

int CurrentRow() { return ReadWord(State().header.rowIndexHeader.data() + row_index_header::kCurrentRow); }

void SetCurrentRow(int position) {
  WriteWord(State().header.rowIndexHeader.data() + row_index_header::kCurrentRow, static_cast<int16_t>(position));
}

bool CoordinatesAreAbsolute() {
  return ReadWord(State().header.modelHeader.data() + model_header::kCoordAbsolute) != 0;
}

}  // namespace tarvex
