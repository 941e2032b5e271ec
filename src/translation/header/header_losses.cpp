// What a save cannot keep of the model-wide settings: switches the header
// keeps as flags, integers longer than their number texts, texts longer
// than their header fields, members the model file has no place for, and
// unit systems outside the four.
#include <string>

#include "objects/save_loss_checks.h"
#include "objects/save_loss_scan.h"
#include "translation/header/header_translation.h"
#include "store/byte_order.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_globals.h"
#include "tarvexpipedb/pipe_units.h"
#include "units/unit_tables.h"

namespace tarvex {
namespace {

using namespace TarvexPipeDb;
namespace mh = model_header;

// A switch that reads back as 1 when `readsOne` says so, else as 0.
void Switch(const CPipeGlobals& globals, const char* member, int32_t value, bool readsOne, SaveLossList& losses) {
  const int32_t readBack = readsOne ? 1 : 0;
  if (value == readBack) return;
  losses.Add(globals, member, LossReplaced,
             "its " + std::string(member) + " " + std::to_string(value) + " is stored as a switch: it reads back as " +
                 std::to_string(readBack));
}

// An integer written as "%d" into a header field of `size` bytes, its NUL
// included.
void IntegerText(const CPipeGlobals& globals, const char* member, int32_t value, int size, SaveLossList& losses) {
  IntegerTextCut(globals, member, value, static_cast<size_t>(size - 1), losses);
}

void HeaderText(const CPipeGlobals& globals, const char* member, const char* text, int size, SaveLossList& losses) {
  const std::string given = GivenText(globals, member, text);
  const size_t kept = static_cast<size_t>(size - 1);
  if (given.size() <= kept) return;
  losses.Add(globals, member, LossCut,
             "its " + std::string(member) + " " + QuotedText(given) + " is saved as its first " + std::to_string(kept) +
                 " characters, " + QuotedText(given.substr(0, kept)));
}

void FindGlobalsLosses(const CPipeGlobals& globals, SaveLossList& losses) {
  if (static_cast<int16_t>(globals.GetPipingCode()) != globals.GetPipingCode())
    losses.Add(globals, "pipingCode", LossReplaced,
               "its pipingCode " + std::to_string(globals.GetPipingCode()) + " does not fit its 16-bit field");
  Switch(globals, "zUp", globals.GetZUp(), globals.GetZUp() != 0, losses);
  Switch(globals, "coordAbsolute", globals.GetCoordAbsolute(), globals.GetCoordAbsolute() != 0, losses);
  Switch(globals, "markerFlag", globals.GetMarkerFlag(), globals.GetMarkerFlag() != 0, losses);
  Switch(globals, "altStress", globals.GetAltStress(), globals.GetAltStress() == 1, losses);
  Switch(globals, "modalAnalysis", globals.GetModalAnalysis(), globals.GetModalAnalysis() == 1, losses);
  IntegerText(globals, "globalIntA", globals.GetGlobalIntA(), mh::kNumberTextSize, losses);
  IntegerText(globals, "globalIntB", globals.GetGlobalIntB(), mh::kNumberTextSize, losses);
  IntegerText(globals, "globalIntC", globals.GetGlobalIntC(), mh::kGlobalIntCSize, losses);
  HeaderText(globals, "versionText", globals.GetVersionText(), mh::kVersionTextSize, losses);
  HeaderText(globals, "globalText", globals.GetGlobalText(), mh::kGlobalTextSize, losses);
  // An open takes the company name from the configuration, when it gives one.
  const CPipeGlobals defaults;
  const std::string& configured = State().config.companyName;
  const std::string readBack = configured.empty() ? defaults.GetCompanyName() : configured;
  const std::string companyName = GivenText(globals, "companyName", globals.GetCompanyName());
  if (companyName != readBack)
    losses.Add(globals, "companyName", LossDropped,
               "its companyName " + QuotedText(companyName) +
                   " is not stored: an open takes the company name from the configuration file, " +
                   (configured.empty() ? std::string("which gives none") : QuotedText(configured)));
  if (globals.GetGlobalIntD() != defaults.GetGlobalIntD())
    losses.Add(globals, "globalIntD", LossDropped,
               "its globalIntD " + std::to_string(globals.GetGlobalIntD()) + " is not stored: it reads back as " +
                   std::to_string(defaults.GetGlobalIntD()));
  if (globals.GetReportRowFormat() != defaults.GetReportRowFormat())
    losses.Add(globals, "reportRowFormat", LossDropped,
               "its reportRowFormat " + std::to_string(globals.GetReportRowFormat()) +
                   " is not stored: it reads back as " + std::to_string(defaults.GetReportRowFormat()));
}

// A unit system outside the four leaves the header's word as it is.
void UnitSystem(const CPipeUnits& units, const char* member, int32_t system, int headerOffset, SaveLossList& losses) {
  if (IsUnitSystem(system)) return;
  const int16_t stored = ReadWord(State().header.modelHeader.data() + headerOffset);
  losses.Add(units, member, LossReplaced,
             "its " + std::string(member) + " " + std::to_string(system) +
                 " is no unit system (1 English, 2 metric, 3 SI, 4 custom): it reads back as " +
                 std::to_string(IsUnitSystem(stored) ? stored : 0));
}

}  // namespace

void FindHeaderLosses(const SaveLossScan& scan, SaveLossList& losses) {
  if (auto* globals = dynamic_cast<const CPipeGlobals*>(scan.inventory.GetObjectById(kGlobalsId, PipeGlobals)))
    FindGlobalsLosses(*globals, losses);
  if (auto* units = dynamic_cast<const CPipeUnits*>(scan.inventory.GetObjectById(kUnitsId, PipeUnits))) {
    UnitSystem(*units, "inputUnits", units->GetInputUnits(), mh::kInputUnits, losses);
    UnitSystem(*units, "outputUnits", units->GetOutputUnits(), mh::kOutputUnits, losses);
  }
}

}  // namespace tarvex
