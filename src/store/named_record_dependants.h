#pragma once
// The records that belong to a material or definition record: they are kept
// with it by the sweep and freed with it when a record of the same name
// replaces it.
#include <cstdint>

#include "store/record.h"
#include "store/record_links.h"

namespace tarvex {

// Calls `visit` with each non-zero dependant index of the record: the
// continuation records of a material (type 41), the companion of a
// definition (type 43). Other types have none.
template <class Visit>
void ForEachNamedRecordDependant(uint8_t* record, Visit visit) {
  RecordView view(record);
  if (view.Type() == record_type::kMaterial) {
    for (int offset : material_links::kDependants)
      if (int dependant = view.Word(offset)) visit(dependant);
  } else if (view.Type() == record_type::kDefinition) {
    if (int companion = view.GetSplitIndex()) visit(companion);
  }
}

}  // namespace tarvex
