#pragma once
// The fields of the row, bend and centre records that the point geometry
// reads and writes, through the layouts of the row families.
#include "geometry/vector3.h"
#include "records/row_record.h"
#include "store/record.h"
#include "store/record_store.h"

namespace tarvex {

// The record at a RowIndexTable position, null when the entry names none.
uint8_t* RecordAtRow(int position);

// The resolved x, y, z of a point record (bytes 40-51).
Vec3 PointOf(RecordView record);
void SetPoint(RecordView record, Vec3 point);
// The point of a bend's auxiliary record (bytes 24-35).
Vec3 BendPointOf(RecordView auxiliary);
void SetBendPoint(RecordView auxiliary, Vec3 point);
// The centre point of a bend's centre record (bytes 20-31).
Vec3 CentrePointOf(RecordView centre);
void SetCentrePoint(RecordView centre, Vec3 point);

// The three coordinate texts read with ParseFeetInches (an unreadable text
// reads as 0).
Vec3 CoordinateTextsOf(RecordView record);
// The same of three texts held elsewhere (a row object's).
Vec3 PointOfTexts(const char* x, const char* y, const char* z);

// Kind letter F or f: the row starts a run.
bool IsFromRow(RecordView record);
// Kind letter C or c: a row that stands for a comment.
bool IsCommentRow(RecordView record);

// A bit of the row record's flag word (set with SetFlagBit).
bool HasRowFlag(RecordView record, int16_t bit);

// The RowIndexHeader's current row, which the resolution starts from.
int CurrentRow();
void SetCurrentRow(int position);
// The CPipeGlobals switch in the ModelHeader: coordinates are absolute.
bool CoordinatesAreAbsolute();

}  // namespace tarvex
