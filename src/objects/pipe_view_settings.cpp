#include "tarvexpipedb/pipe_view_settings.h"

#include <cstring>

CPipeViewSettings::CPipeViewSettings() : settingsD_{}, settingsE_{}, settingsF_{} {
  SetType(TarvexPipeDb::PipeViewSettings);
}

CPipeViewSettings::CPipeViewSettings(const CPipeViewSettings& other) = default;
CPipeViewSettings& CPipeViewSettings::operator=(const CPipeViewSettings& other) = default;
CPipeViewSettings::~CPipeViewSettings() = default;

bool CPipeViewSettings::IsSameAs(const CPipeObject&) const { return false; }

namespace {

void CopyImage(uint8_t (&image)[CPipeViewSettings::kImageSize], const uint8_t* source) {
  if (source == nullptr) {
    std::memset(image, 0, sizeof(image));
  } else {
    std::memcpy(image, source, sizeof(image));
  }
}

}  // namespace

void CPipeViewSettings::SetSettingsD(const uint8_t* image) { CopyImage(settingsD_, image); }
void CPipeViewSettings::SetSettingsE(const uint8_t* image) { CopyImage(settingsE_, image); }
void CPipeViewSettings::SetSettingsF(const uint8_t* image) { CopyImage(settingsF_, image); }
