#pragma once
// The fields that only element-data records have: stiffness texts and the
// location text. The fields and records every record family shares are in
// record_fields.h.
#include <string>

#include "records/record_fields.h"
#include "store/record.h"

namespace tarvex {

// "Rigid" for exactly 1.0e10, "Free" for exactly 1.0, otherwise a number field.
void WriteStiffnessField(RecordView record, int offset, float value);
// Trailing spaces cut, "Rigid" and "Free" in any case give 1.0e10 and 1.0;
// anything else reads as a number field.
float ReadStiffnessField(RecordView record, int offset);

// The location text at bytes 12-15 (4 characters at most), read into a member
// of `memberSize` bytes.
void WriteLocation(RecordView record, const char* location);
std::string ReadLocation(RecordView record, int memberSize);

}  // namespace tarvex
