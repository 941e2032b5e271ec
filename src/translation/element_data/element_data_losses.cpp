// What a save cannot keep of element data: items no row names, texts
// longer than their record fields, codes and flags their fields narrow,
// kinds outside their lists, members an item's kind does not keep, and
// values of no value that their fields read back as 0.
#include <array>
#include <cstdint>
#include <string>

#include "records/element_data_record.h"
#include "records/element_load_records.h"
#include "records/fitting_records.h"
#include "records/piping_fields.h"
#include "records/restraint_records.h"
#include "objects/save_loss_checks.h"
#include "objects/save_loss_scan.h"
#include "translation/element_data/element_data_translation.h"
#include "translation/element_data/support_kinds.h"
#include "objects/text_cuts.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_element_loads.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "text/matching.h"
#include "text/no_value.h"

namespace tarvex {
namespace {

using namespace TarvexPipeDb;

// The spaces that pad fixed-width fields do not count.
void TextCut(const CPipeObject& item, const std::string& member, const char* held, size_t width,
             SaveLossList& losses) {
  const std::string given = GivenText(item, member, held);
  if (WithoutTrailingSpaces(given).size() <= width) return;
  losses.Add(item, member, LossCut,
             "its " + member + " " + QuotedText(given) + " is saved as its first " + std::to_string(width) +
                 " characters, " + QuotedText(given.substr(0, width)));
}

void Location(const CPipeObject& item, const char* location, SaveLossList& losses) {
  TextCut(item, "location", location, element_data_record::kLocationWidth, losses);
}

void Flag(const CPipeObject& item, const char* member, int32_t value, SaveLossList& losses) {
  if (value == 0 || value == 1) return;
  losses.Add(item, member, LossReplaced,
             "its " + std::string(member) + " " + std::to_string(value) + " is stored as a flag: it reads back as 1");
}

std::string ValueText(float value) { return NumberText(value); }
std::string ValueText(int32_t value) { return std::to_string(value); }
template <size_t N>
std::string ValueText(const std::array<float, N>& values) {
  std::string text;
  for (float value : values) text += (text.empty() ? "(" : ", ") + NumberText(value);
  return text + ")";
}

// A member that the item's kind does not keep: it reads back as `whenRead`.
template <class Value>
void NotKept(const CPipeObject& item, const char* member, const Value& value, const Value& whenRead, const std::string& by,
             SaveLossList& losses) {
  if (value == whenRead) return;
  losses.Add(item, member, LossDropped,
             "its " + std::string(member) + " " + ValueText(value) + " is not kept " + by + ": it reads back as " +
                 ValueText(whenRead));
}

void Support(const CPipeSupport& support, SaveLossList& losses) {
  Location(support, support.GetLocation(), losses);
  const SupportKindFields* fields = SupportKindOf(support.GetKind());
  if (!fields) {
    losses.Add(support, "kind", LossReplaced,
               "its kind " + std::to_string(support.GetKind()) +
                   " is no support kind (1 rigid to 12 displacement): the support is saved bare, without its label "
                   "or values, and reads back as kind 0");
    return;
  }
  const CPipeSupport defaults;  // what a member reads back as when its kind does not keep it
  const std::string why = "by a support of kind " + std::to_string(support.GetKind());
  if (!fields->stiffness) NotKept(support, "stiffness", support.GetStiffness(), defaults.GetStiffness(), why, losses);
  if (!fields->value1)
    NotKept(support, "supportValue1", support.GetSupportValue1(), defaults.GetSupportValue1(), why, losses);
  NotKept(support, "supportValue2", support.GetSupportValue2(), defaults.GetSupportValue2(),
          "by any support", losses);
  if (fields->limitValues < 1)
    NotKept(support, "supportValue3", support.GetSupportValue3(), defaults.GetSupportValue3(), why, losses);
  if (fields->limitValues < 3) {
    NotKept(support, "supportValue4", support.GetSupportValue4(), defaults.GetSupportValue4(), why, losses);
    NotKept(support, "supportValue5", support.GetSupportValue5(), defaults.GetSupportValue5(), why, losses);
  }
  if (!fields->vector) NotKept(support, "supportVector", support.GetSupportVector(), defaults.GetSupportVector(), why, losses);
  // The save makes the direction a unit vector; only its own kinds read it back.
  if (!fields->direction) NotKept(support, "direction", support.GetDirection(), defaults.GetDirection(), why, losses);
  if (support.GetKind() == CPipeSupport::Oneway) Narrowed<int8_t>(support, "onewayCode", support.GetOnewayCode(), losses);
  else NotKept(support, "onewayCode", support.GetOnewayCode(), defaults.GetOnewayCode(), why, losses);
  if (support.GetKind() == CPipeSupport::Limitstop)
    Narrowed<int8_t>(support, "limitstopCode", support.GetLimitstopCode(), losses);
  else NotKept(support, "limitstopCode", support.GetLimitstopCode(), defaults.GetLimitstopCode(), why, losses);
  if (fields->stiffness) ZeroedIfNoValue(support, "stiffness", support.GetStiffness(), losses);
  if (fields->value1) ZeroedIfNoValue(support, "supportValue1", support.GetSupportValue1(), losses);
  if (fields->direction) ZeroedIfNoValue(support, "direction", support.GetDirection(), losses);
  if (fields->vector) ZeroedIfNoValue(support, "supportVector", support.GetSupportVector(), losses);
  if (fields->limitValues >= 1) ZeroedIfNoValue(support, "supportValue3", support.GetSupportValue3(), losses);
  if (fields->limitValues >= 3) {
    ZeroedIfNoValue(support, "supportValue4", support.GetSupportValue4(), losses);
    ZeroedIfNoValue(support, "supportValue5", support.GetSupportValue5(), losses);
  }
}

void Standard(const CPipeObject& item, const char* standard, SaveLossList& losses) {
  if (EqualIgnoringCase(standard, kNonStandardText)) return;  // stored as "Other"
  TextCut(item, "standard", standard, flange_record::kStandardWidth, losses);
}

void Tee(const CPipeTee& tee, SaveLossList& losses) {
  Narrowed<int16_t>(tee, "teeCode", tee.GetTeeCode(), losses);
  const CPipeTee defaults;
  const bool factors = static_cast<int16_t>(tee.GetTeeCode()) == tee_record::kFactorsCode;
  const std::string why = "by a tee of code " + std::to_string(tee.GetTeeCode());
  if (factors) {
    NotKept(tee, "values", tee.GetValues(), defaults.GetValues(), why, losses);
    ZeroedIfNoValue(tee, "factors", tee.GetFactors(), losses);
  } else {
    NotKept(tee, "factors", tee.GetFactors(), defaults.GetFactors(), why, losses);
    ZeroedIfNoValue(tee, "values", tee.GetValues(), losses);
  }
}

void Harmonic(const CPipeHarmonic& harmonic, SaveLossList& losses) {
  Location(harmonic, harmonic.GetLocation(), losses);
  Flag(harmonic, "displacementFlag", harmonic.GetDisplacementFlag(), losses);
  const int32_t axis = harmonic.GetAxis();
  if (axis < 0 || axis >= static_cast<int32_t>(harmonic_record::kAxisLetters.size()))
    losses.Add(harmonic, "axis", LossReplaced,
               "its axis " + std::to_string(axis) + " is no axis (0 X, 1 Y, 2 Z): it reads back as 0");
  ZeroedIfNoValue(harmonic, "amplitudes", harmonic.GetAmplitudes(), losses);
  ZeroedIfNoValue(harmonic, "values", harmonic.GetValues(), losses);
}

void Item(const CPipeExtraData& item, SaveLossList& losses) {
  if (auto* support = dynamic_cast<const CPipeSupport*>(&item)) return Support(*support, losses);
  if (auto* displ = dynamic_cast<const CPipeDispl*>(&item)) return Location(*displ, displ->GetLocation(), losses);
  if (auto* anchor = dynamic_cast<const CPipeAnchor*>(&item)) {
    Location(*anchor, anchor->GetLocation(), losses);
    Flag(*anchor, "anchorFlag", anchor->GetAnchorFlag(), losses);
    ZeroedIfNoValue(*anchor, "stiffness1", anchor->GetStiffness1(), losses);
    ZeroedIfNoValue(*anchor, "stiffness2", anchor->GetStiffness2(), losses);
    return;
  }
  if (auto* tee = dynamic_cast<const CPipeTee*>(&item)) return Tee(*tee, losses);
  if (auto* flange = dynamic_cast<const CPipeFlange*>(&item)) {
    Location(*flange, flange->GetLocation(), losses);
    Narrowed<int16_t>(*flange, "flangeCode", flange->GetFlangeCode(), losses);
    return Standard(*flange, flange->GetStandard(), losses);
  }
  if (auto* valve = dynamic_cast<const CPipeValve*>(&item)) return Standard(*valve, valve->GetStandard(), losses);
  if (auto* bellows = dynamic_cast<const CPipeBellows*>(&item))
    return ZeroedIfNoValue(*bellows, "stiffness", bellows->GetStiffness(), losses);
  if (auto* joint = dynamic_cast<const CPipeBallandSlipJoint*>(&item))
    return Location(*joint, joint->GetLocation(), losses);
  if (auto* sif = dynamic_cast<const CPipeSIF*>(&item)) {
    for (int i = 0; i < sif_record::kFactorCount; ++i)
      if (i != sif_record::kBlankAllowedFactor)
        ZeroedIfNoValue(*sif, EntryName("factors", i), sif->GetFactors()[static_cast<size_t>(i)], losses);
    return;
  }
  if (auto* cut = dynamic_cast<const CPipeCut*>(&item)) return ZeroedIfNoValue(*cut, "value", cut->GetValue(), losses);
  if (auto* mass = dynamic_cast<const CPipeMass*>(&item)) {
    Location(*mass, mass->GetLocation(), losses);
    return ZeroedIfNoValue(*mass, "mass", mass->GetMass(), losses);
  }
  if (auto* weight = dynamic_cast<const CPipeWeight*>(&item)) {
    Location(*weight, weight->GetLocation(), losses);
    return ZeroedIfNoValue(*weight, "weight", weight->GetWeight(), losses);
  }
  if (auto* force = dynamic_cast<const CPipeForce*>(&item)) {
    Location(*force, force->GetLocation(), losses);
    return ZeroedIfNoValue(*force, "components", force->GetComponents(), losses);
  }
  if (auto* spectrum = dynamic_cast<const CPipeSpectrum*>(&item)) {
    Location(*spectrum, spectrum->GetLocation(), losses);
    for (int i = 0; i < CPipeSpectrum::kSpectrumNameCount; ++i)
      TextCut(*spectrum, EntryName("spectrumNames", i), spectrum->GetSpectrumName(i), spectrum_record::kNameWidth,
              losses);
    return;
  }
  if (auto* harmonic = dynamic_cast<const CPipeHarmonic*>(&item)) return Harmonic(*harmonic, losses);
  if (auto* history = dynamic_cast<const CPipeHistory*>(&item)) {
    Location(*history, history->GetLocation(), losses);
    TextCut(*history, "historyName", history->GetHistoryName(), history_record::kHistoryNameWidth, losses);
    TextCut(*history, "directionCode", history->GetDirectionCode(), history_record::kDirectionCodeWidth, losses);
  }
}

}  // namespace

void FindElementDataLosses(const SaveLossScan& scan, SaveLossList& losses) {
  for (auto it = scan.inventory.Begin(PipeExtraData); it != scan.inventory.End(PipeExtraData); ++it) {
    const auto* item = dynamic_cast<const CPipeExtraData*>(*it);
    if (!item) continue;
    if (!scan.IsNamedByRows(PipeExtraData, item->GetId())) {
      losses.Add(*item, "", LossDropped, "not saved: no row names it, and a save keeps only what rows name");
      continue;
    }
    Item(*item, losses);
  }
}

}  // namespace tarvex
