#pragma once
#include <cstdint>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_object.h"

// The view settings (type 5, id 999988): whole images of the three records
// of type 'd', 'e' and 'f', carried without being interpreted.
class TARVEX_API CPipeViewSettings : public CPipeObject {
 public:
  static constexpr int kImageSize = 80;  // one record, its type byte included

  CPipeViewSettings();
  CPipeViewSettings(const CPipeViewSettings& other);
  CPipeViewSettings& operator=(const CPipeViewSettings& other);
  ~CPipeViewSettings() override;

  // Never the same as anything, itself included.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  // Each image is 80 bytes; the setters copy all 80 (null clears it).
  const uint8_t* GetSettingsD() const { return settingsD_; }
  void SetSettingsD(const uint8_t* image);
  const uint8_t* GetSettingsE() const { return settingsE_; }
  void SetSettingsE(const uint8_t* image);
  const uint8_t* GetSettingsF() const { return settingsF_; }
  void SetSettingsF(const uint8_t* image);

 private:
  uint8_t settingsD_[kImageSize];
  uint8_t settingsE_[kImageSize];
  uint8_t settingsF_[kImageSize];
};
