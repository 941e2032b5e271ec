// What a save cannot keep of the dynamic load settings: a settings object
// under another id than its reserved one (the save writes only that one),
// a label other than the one an open gives (none is stored), integers that their words, bytes or 8-character
// fields do not hold, values of no value that their fields read back as 0,
// the wind profile beyond its 20 pairs or with a pair of no value (which
// an open passes over), and a response value that its 5 characters do not
// hold.
#include <cmath>
#include <cstdint>
#include <string>

#include "objects/save_loss_checks.h"
#include "objects/save_loss_scan.h"
#include "records/dynamic_settings_record.h"
#include "records/record_fields.h"
#include "store/header_layout.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_dynamic_settings.h"
#include "tarvexpipedb/text_helpers.h"
#include "text/number_field.h"
#include "translation/settings/settings_translation.h"

namespace tarvex {
namespace {

using namespace TarvexPipeDb;

// An integer field holds a number of 8 characters.
constexpr size_t kIntegerWidth = kNumberFieldWidth - 1;

struct SettingsType {
  TarvexPipeTypes type;
  int32_t id;
  const char* label;  // the label an open gives it
};
constexpr SettingsType kSettings[] = {
    {PipeHarmonicUser, kHarmonicUserId, "Harmonic"}, {PipeSeismic, kSeismicId, ""},
    {PipeWind, kWindId, ""},                          {PipeResponse, kResponseId, ""},
    {PipeHistoryLoad, kHistoryLoadId, ""},           {PipePitch, kPitchId, ""},
};

void FindPlaceAndLabel(const CPipeObject& object, const SettingsType& settings, SaveLossList& losses) {
  if (object.GetId() != settings.id) {
    losses.Add(object, "", LossDropped,
               "not saved: its id is " + std::to_string(object.GetId()) + ", and a save writes these settings under " +
                   std::to_string(settings.id) + " only");
    return;
  }
  // A new object's empty label takes the one an open gives without a word.
  const std::string label = GivenText(object, "label", object.GetLabel());
  if (!label.empty() && label != settings.label)
    losses.Add(object, "label", LossDropped,
               "its label " + QuotedText(label) + " is not stored: it reads back as " + QuotedText(settings.label));
}

template <size_t N>
void IntegerTextsCut(const CPipeObject& object, const char* member, const std::array<int32_t, N>& values,
                     SaveLossList& losses) {
  for (size_t i = 0; i < N; ++i)
    IntegerTextCut(object, EntryName(member, static_cast<int>(i)), values[i], kIntegerWidth, losses);
}

void FindHarmonicLosses(const CPipeHarmonicUser& harmonic, SaveLossList& losses) {
  IntegerTextCut(harmonic, "harmonicInteger", harmonic.GetHarmonicInteger(), kIntegerWidth, losses);
  ZeroedIfNoValue(harmonic, "harmonicReal1", harmonic.GetHarmonicReal1(), losses);
  ZeroedIfNoValue(harmonic, "harmonicReal2", harmonic.GetHarmonicReal2(), losses);
  ZeroedIfNoValue(harmonic, "realTable1", harmonic.GetRealTable1(), losses);
  ZeroedIfNoValue(harmonic, "realTable2", harmonic.GetRealTable2(), losses);
  IntegerTextsCut(harmonic, "integerTable1", harmonic.GetIntegerTable1(), losses);
  IntegerTextsCut(harmonic, "integerTable2", harmonic.GetIntegerTable2(), losses);
}

void FindSeismicLosses(const CPipeSeismic& seismic, SaveLossList& losses) {
  ZeroedIfNoValue(seismic, "seismicA", seismic.GetSeismicA(), losses);
  ZeroedIfNoValue(seismic, "seismicB", seismic.GetSeismicB(), losses);
  ZeroedIfNoValue(seismic, "seismicC", seismic.GetSeismicC(), losses);
}

// The profile is stored as its first 20 pairs, and an open passes over a
// pair whose either value is blank (of no value).
void FindProfileLosses(const CPipeWind& wind, SaveLossList& losses) {
  const auto& first = wind.GetProfileFirst();
  const auto& second = wind.GetProfileSecond();
  for (int i = 0; i < wind_profile::kMaxPairs; ++i) {
    if (!IsNoValue(first[static_cast<size_t>(i)]) && !IsNoValue(second[static_cast<size_t>(i)])) continue;
    losses.Add(wind, EntryName(IsNoValue(first[static_cast<size_t>(i)]) ? "profileFirst" : "profileSecond", i),
               LossDropped,
               "its profile pair " + std::to_string(i) + " holds a value of no value: an open passes the pair over, "
               "and the pairs after it move up one place");
    break;
  }
  for (const char* member : {"profileFirst", "profileSecond"}) {
    const auto& values = std::string(member) == "profileFirst" ? first : second;
    for (int i = wind_profile::kMaxPairs; i < CPipeWind::kProfileSize; ++i) {
      if (values[static_cast<size_t>(i)] == 0.0f) continue;
      losses.Add(wind, EntryName(member, i), LossDropped,
                 "its " + std::string(member) + " from entry " + std::to_string(i) + " is not saved: the profile keeps " +
                     std::to_string(wind_profile::kMaxPairs) + " pairs, and the rest read back as 0");
      break;
    }
  }
}

void FindWindLosses(const CPipeWind& wind, SaveLossList& losses) {
  Narrowed<int16_t>(wind, "windOption", wind.GetWindOption(), losses);
  ZeroedIfNoValue(wind, "windA", wind.GetWindA(), losses);
  ZeroedIfNoValue(wind, "windB", wind.GetWindB(), losses);
  ZeroedIfNoValue(wind, "windC", wind.GetWindC(), losses);
  FindProfileLosses(wind, losses);
}

void FindResponseLosses(const CPipeResponse& response, SaveLossList& losses) {
  const auto& references = response.GetSpectrumRefs();
  for (size_t m = 0; m < references.size(); ++m)
    Narrowed<int16_t>(response, EntryName("spectrumRefs", static_cast<int>(m)), references[m], losses);
  Narrowed<int8_t>(response, "combinationOption1", response.GetCombinationOption1(), losses);
  Narrowed<int8_t>(response, "combinationOption2", response.GetCombinationOption2(), losses);
  Narrowed<int8_t>(response, "combinationOption3", response.GetCombinationOption3(), losses);
  // The value's header field holds 5 characters: what no text of them
  // gives is written blank and reads back as no value.
  const float value = response.GetResponseValue();
  char text[settings_header::kResponseValueWidth] = {};
  FormatNumberField(value, text, sizeof text, false);
  if (!IsNoValue(value) && std::isnan(StringToFloat(text)))
    losses.Add(response, "responseValue", LossDropped,
               "its responseValue " + NumberText(value) + " does not fit its field of " +
                   std::to_string(sizeof text - 1) + " characters: it reads back as no value");
}

void FindHistoryLoadLosses(const CPipeHistoryLoad& settings, SaveLossList& losses) {
  const int32_t integers[] = {settings.GetHistoryInt1(), settings.GetHistoryInt2(), settings.GetHistoryInt3()};
  for (int n = 0; n < 3; ++n)
    if (integers[n] != CPipeHistoryLoad::kNoIntegerValue)
      IntegerTextCut(settings, NumberedName("historyInt", n + 1), integers[n], kIntegerWidth, losses);
}

}  // namespace

void FindSettingsLosses(const SaveLossScan& scan, SaveLossList& losses) {
  // The settings objects are in the general set.
  for (auto it = scan.inventory.Begin(); it != scan.inventory.End(); ++it) {
    const CPipeObject& object = **it;
    for (const SettingsType& settings : kSettings) {
      if (object.GetType() != settings.type) continue;
      FindPlaceAndLabel(object, settings, losses);
      if (object.GetId() != settings.id) break;
      if (auto* harmonic = dynamic_cast<const CPipeHarmonicUser*>(&object)) FindHarmonicLosses(*harmonic, losses);
      if (auto* seismic = dynamic_cast<const CPipeSeismic*>(&object)) FindSeismicLosses(*seismic, losses);
      if (auto* wind = dynamic_cast<const CPipeWind*>(&object)) FindWindLosses(*wind, losses);
      if (auto* response = dynamic_cast<const CPipeResponse*>(&object)) FindResponseLosses(*response, losses);
      if (auto* history = dynamic_cast<const CPipeHistoryLoad*>(&object)) FindHistoryLoadLosses(*history, losses);
    }
  }
}

}  // namespace tarvex
