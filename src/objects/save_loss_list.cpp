#include "objects/save_loss_list.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "objects/extra_data_subtype.h"
#include "objects/save_loss_scan.h"
#include "objects/text_cuts.h"
#include "tarvexpipedb/pipe_object.h"
#include "text/no_value.h"

namespace tarvex {
namespace {

using namespace TarvexPipeDb;

// The objects a model holds once, named without an id.
const char* SingletonName(TarvexPipeTypes type) {
  switch (type) {
    case PipeGlobals: return "the global settings";
    case PipeProject: return "the project texts";
    case PipeUnits: return "the unit systems";
    case PipeCNF: return "the configuration";
    case PipeViewSettings: return "the view settings";
    case PipeLoadCombo: return "the load combinations";
    case PipeHarmonicUser: return "the harmonic settings";
    case PipeSeismic: return "the seismic settings";
    case PipeWind: return "the wind settings";
    case PipeResponse: return "the response-spectrum settings";
    case PipeHistoryLoad: return "the time-history load settings";
    case PipePitch: return "the pitch settings";
    default: return nullptr;
  }
}

const char* KindName(const CPipeObject& object) {
  switch (object.GetType() == PipeExtraData ? ExtraDataSubType(object) : object.GetType()) {
    case PipeRow: return "row";
    case PipeComment: return "comment";
    case PipeDef: return "definition";
    case PipeMaterial: return "material";
    case PipeLoad: return "load case";
    case PipeCenter: return "bend centre";
    case PipeSpectrumUser: return "user spectrum";
    case PipeHistoryUser: return "time-history function";
    case PipeReducer: return "reducer";
    case PipeAnchor: return "anchor";
    case PipeDispl: return "displacement";
    case PipeSupport: return "support";
    case PipeTee: return "tee";
    case PipeMass: return "mass";
    case PipeWeight: return "weight";
    case PipeForce: return "force";
    case PipeSpectrum: return "spectrum";
    case PipeHarmonic: return "harmonic";
    case PipeHistory: return "time history";
    case PipeFlange: return "flange";
    case PipeBellows: return "bellows";
    case PipeCut: return "cut";
    case PipeValve: return "valve";
    case PipeSIF: return "S.I.F.";
    case PipeBallandSlipJoint: return "ball joint";
    default: return object.GetType() == PipeExtraData ? "element data" : "object";
  }
}

}  // namespace

std::string DescribeObject(const CPipeObject& object) {
  if (const char* name = SingletonName(object.GetType())) return name;
  std::string described = std::string(KindName(object)) + " " + std::to_string(object.GetId());
  if (object.GetLabel()[0] != '\0') described += " " + QuotedText(object.GetLabel());
  return described;
}

std::string QuotedText(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string NumberText(float value) {
  if (IsNoValue(value)) return "no value";
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

void SaveLossList::Add(const CPipeObject& object, std::string member, TarvexPipeLossKinds kind,
                       const std::string& what) {
  named_.emplace(object.GetType(), object.GetId(), member);
  losses_.push_back({object.GetType(), object.GetId(), std::move(member), kind, DescribeObject(object) + ": " + what});
}

bool SaveLossList::Names(const CPipeObject& object, const std::string& member) const {
  return named_.count({object.GetType(), object.GetId(), member}) > 0;
}

std::vector<SaveLoss> SaveLossList::Sorted() && {
  std::stable_sort(losses_.begin(), losses_.end(), [](const SaveLoss& a, const SaveLoss& b) {
    return a.type != b.type ? a.type < b.type : a.id < b.id;
  });
  return std::move(losses_);
}

std::string GivenText(const CPipeObject& object, const std::string& member, const char* held) {
  return CutTextOf(object, member).value_or(held);
}

}  // namespace tarvex
