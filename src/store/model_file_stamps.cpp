#include "store/model_file_stamps.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "store/byte_order.h"
#include "store/editing_time.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "store/save_on_disk.h"
#include "store/time_stamps.h"
#include "text/utf8_cut.h"

namespace tarvex {
namespace {
namespace mh = model_header;
inline constexpr int kModelNameChars = 8;
}  // namespace

void SetModelNameField(uint8_t* modelHeader, const std::string& baseName) {
  uint8_t* field = modelHeader + mh::kModelName;
  std::memset(field, 0, kModelNameChars);
  // A file name is UTF-8; the model's texts are 8-bit (Latin-1). A name
  // that Latin-1 can hold goes in as Latin-1; one that it cannot (a euro
  // sign, a CJK name) keeps its UTF-8 bytes rather than lose characters,
  // and the field never ends inside one of them.
  const std::optional<std::string> latin1 = Utf8ToLatin1(baseName);
  const std::string& name = latin1 ? *latin1 : baseName;
  std::memcpy(field, name.data(), latin1 ? std::min(name.size(), std::size_t{kModelNameChars})
                                        : Utf8CutLength(name, kModelNameChars));
}

void StampOpenedModel(uint8_t* modelHeader, const std::string& baseName) {
  char date[kStampTextSize];
  char time[kStampTextSize];
  DateStamp(date);
  TimeStamp(time);
  std::memcpy(modelHeader + mh::kLastOpenedDate, date, kStampTextSize);
  std::memcpy(modelHeader + mh::kLastStampTime, time, kStampTextSize);
  std::memcpy(State().lastTimeStamp, time, kStampTextSize);
  SetModelNameField(modelHeader, baseName);
}

void StampSavedModel(uint8_t* modelHeader, const std::string& baseName, bool updateName) {
  char date[kStampTextSize];
  char time[kStampTextSize];
  DateStamp(date);
  TimeStamp(time);
  if (updateName) {
    SetModelNameField(modelHeader, baseName);
    int16_t changes = ReadWord(modelHeader + mh::kChangeCount);
    // The counts go round at 16 bits: a count past 32767 is still a change.
    if (IsSaveAfter(changes, ReadWord(modelHeader + mh::kSavedChangeCount))) {
      std::memcpy(modelHeader + mh::kLastChangeDate, date, kStampTextSize);
      std::memcpy(modelHeader + mh::kLastChangeTime, time, kStampTextSize);
      WriteWord(modelHeader + mh::kSavedChangeCount, changes);
    }
  }
  AccountEditingTime(modelHeader, time);
  std::memcpy(State().lastTimeStamp, time, kStampTextSize);
}

}  // namespace tarvex
