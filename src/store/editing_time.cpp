#include "store/editing_time.h"

#include <cstring>

#include "store/header_layout.h"
#include "store/time_stamps.h"

namespace tarvex {

static_assert(kStampTextSize == model_header::kStampSize);

void AccountEditingTime(uint8_t* modelHeader, const char* now) {
  namespace mh = model_header;
  auto field = [modelHeader](int offset) { return reinterpret_cast<char*>(modelHeader + offset); };
  char* lastStamp = field(mh::kLastStampTime);
  if (SubtractTimeStamps(lastStamp, now) == 0) {
    int days = AddTimeStamps(field(mh::kEditingTime), lastStamp);
    if (days > 0) WriteEditingDays(field(mh::kEditingDays), ReadEditingDays(field(mh::kEditingDays)) + days);
  }
  std::memcpy(lastStamp, now, kStampTextSize);
}

}  // namespace tarvex
