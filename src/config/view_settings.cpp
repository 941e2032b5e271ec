#include "config/view_settings.h"

#include <cstring>
#include <memory>

#include "store/record.h"
#include "store/record_links.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_view_settings.h"

namespace tarvex {
namespace {

using namespace TarvexPipeDb;

// The three record types and the object's image of each, in this order.
constexpr int kImages = 3;
constexpr int8_t kRecordTypes[kImages] = {record_type::kViewSettingsD, record_type::kViewSettingsE,
                                          record_type::kViewSettingsF};
// Getters and setters are picked by image index, so these two tables must keep the order of the
// record types above.
constexpr const uint8_t* (CPipeViewSettings::*kGetImage[kImages])() const = {
    &CPipeViewSettings::GetSettingsD, &CPipeViewSettings::GetSettingsE, &CPipeViewSettings::GetSettingsF};
constexpr void (CPipeViewSettings::*kSetImage[kImages])(const uint8_t*) = {
    &CPipeViewSettings::SetSettingsD, &CPipeViewSettings::SetSettingsE, &CPipeViewSettings::SetSettingsF};

// Whole records are copied to and from the images, so the sizes must agree.
static_assert(CPipeViewSettings::kImageSize == kRecordSize);

// The image that a record of this type fills, or -1 for any other type.
int ImageOf(const uint8_t* record) {
  if (record == nullptr) return -1;
  // The record's bytes are unsigned but the type codes are signed; without the cast a negative
  // code would never compare equal.
  const auto type = static_cast<int8_t>(record[record_common::kType]);
  for (int image = 0; image < kImages; ++image)
    if (type == kRecordTypes[image]) return image;
  return -1;
}

CPipeViewSettings* HeldViewSettings(CObjectInventory& inventory) {
  return dynamic_cast<CPipeViewSettings*>(inventory.GetObjectById(kViewSettingsId, PipeViewSettings));
}

// The held object, or a new one added to the inventory.
CPipeViewSettings* ViewSettingsToFill(CObjectInventory& inventory) {
  if (CPipeViewSettings* held = HeldViewSettings(inventory)) return held;
  auto made = std::make_unique<CPipeViewSettings>();
  made->SetId(kViewSettingsId);
  // Released only after the inventory has accepted the object; a refused one is deleted here.
  return inventory.AddObject(made.get()) ? made.release() : nullptr;
}

}  // namespace

void LoadViewSettings(CObjectInventory& inventory) {
  CPipeViewSettings* settings = nullptr;
  // Record indices start at 1.
  for (int index = 1; index <= RecordCount(); ++index) {
    const uint8_t* record = GetRecord(index);
    int image = ImageOf(record);
    if (image < 0) continue;
    // The object is fetched or made at the first matching record, so a model without such records
    // adds none.
    if (settings == nullptr && (settings = ViewSettingsToFill(inventory)) == nullptr) return;
    (settings->*kSetImage[image])(record);
  }
}

namespace {

// The image into a record, under its own type whatever its first byte
// holds: a record of another type would not be read back as it (and one of
// type 0 would stay in the store for good, a new one at every save).
void PutImage(uint8_t* record, const uint8_t* image, int which) {
  std::memcpy(record, image, kRecordSize);
  record[record_common::kType] = static_cast<uint8_t>(kRecordTypes[which]);
}

bool IsEmptyImage(const uint8_t* image) {
  for (int k = 0; k < kRecordSize; ++k)
    if (image[k] != 0) return false;
  return true;
}

}  // namespace

void WriteViewSettings(CObjectInventory& inventory) {
  const CPipeViewSettings* settings = HeldViewSettings(inventory);
  if (settings == nullptr) return;
  bool written[kImages] = {};
  for (int image = 0; image < kImages; ++image) written[image] = IsEmptyImage((settings->*kGetImage[image])());
  for (int index = 1; index <= RecordCount(); ++index) {
    uint8_t* record = GetRecord(index);
    int image = ImageOf(record);
    if (image < 0 || IsEmptyImage((settings->*kGetImage[image])())) continue;
    PutImage(record, (settings->*kGetImage[image])(), image);
    written[image] = true;
  }
  for (int image = 0; image < kImages; ++image) {
    if (written[image]) continue;
    if (uint8_t* record = GetRecord(AllocRecord())) PutImage(record, (settings->*kGetImage[image])(), image);
  }
}

}  // namespace tarvex
