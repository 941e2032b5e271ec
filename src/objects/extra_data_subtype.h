#pragma once
#include "tarvexpipedb/pipe_extra_data.h"
#include "tarvexpipedb/pipe_object.h"
#include "tarvexpipedb/pipe_types.h"

namespace tarvex {

// The subtype of an element-data object; 0 for any other object, such as an
// object of type 12 that a caller made without CPipeExtraData.
inline TarvexPipeDb::TarvexPipeTypes ExtraDataSubType(const CPipeObject& object) {
  const auto* extraData = dynamic_cast<const CPipeExtraData*>(&object);
  return extraData != nullptr ? extraData->GetSubType() : TarvexPipeDb::TarvexPipeTypes{};
}

}  // namespace tarvex
