// The members of the loads and analysis settings: load cases, the load
// combinations, user spectra and time-history functions, and the dynamic
// load settings.
#include "document/load_combinations.h"
#include "document/member_kinds.h"
#include "tarvexpipedb/pipe_dynamic_settings.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_load_combo.h"
#include "tarvexpipedb/pipe_user_tables.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;
using Load = CPipeLoad;
using Combo = CPipeLoadCombo;

constexpr Member<Load> kLoadMembers[] = {
    Indexed<&Load::GetTemperature, &Load::SetTemperature, Load::kTemperatureCount>("temperatures"),
    Indexed<&Load::GetPressure, &Load::SetPressure, Load::kPressureCount>("pressures"),
    Indexed<&Load::GetExtraValue, &Load::SetExtraValue, Load::kExtraValueCount>("extraValues"),
};

// Twelve combinations of 32 cells, as an array of combinations.
constexpr Member<Combo> kFactorCells = {
    "factorCells",
    [](const Combo& c) {
      DocumentJson combinations = DocumentJson::array();
      for (int i = 0; i < CLoadBuff::kCombinations; ++i)
        combinations.push_back(ValuesBy(
            CLoadBuff::kColumns, [&](int k) { return c.GetFactorCell(i, k); },
            [](const char* cell) { return TextValue(cell, CLoadBuff::kCellSize); }));
      return combinations;
    },
    [](Combo& c, const DocumentJson& value) {
      ReadElements(value, CLoadBuff::kCombinations, [&](int i, const DocumentJson& cells) {
        ReadElements(cells, CLoadBuff::kColumns, [&](int k, const DocumentJson& cell) {
          c.SetFactorCell(i, k, ReadText(cell, CLoadBuff::kCellSize - 1).c_str());
        });
      });
    },
};

constexpr Member<Combo> kComboMembers[] = {
    Value<&Combo::GetCount, &Combo::SetCount>("count"),
    // The masks of the combination record and the cases they combine.
    ShownOnly<Combo>("combinations", CombinationRows),
    kFactorCells,
    Indexed<&Combo::GetGroupPosition, &Combo::SetGroupPosition, CLoadBuff::kGroups>("groupPositions"),
    Indexed<&Combo::GetCaseCount, &Combo::SetCaseCount, CLoadBuff::kGroups>("caseCounts"),
    Indexed<&Combo::GetThermalCaseFlag, &Combo::SetThermalCaseFlag, CLoadBuff::kGroups>("thermalCaseFlags"),
    Indexed<&Combo::GetPressureCaseFlag, &Combo::SetPressureCaseFlag, CLoadBuff::kGroups>("pressureCaseFlags"),
    Indexed<&Combo::GetLayoutValue, &Combo::SetLayoutValue, CLoadBuff::kLayoutValues>("layoutValues"),
};

using SpectrumUser = CPipeSpectrumUser;
constexpr Member<SpectrumUser> kSpectrumUserMembers[] = {
    Value<&SpectrumUser::GetSpectrumKind, &SpectrumUser::SetSpectrumKind>("spectrumKind"),
    Indexed<&SpectrumUser::GetFirstColumn, &SpectrumUser::SetFirstColumn, SpectrumUser::kMaxRows>("firstColumn"),
    Indexed<&SpectrumUser::GetSecondColumn, &SpectrumUser::SetSecondColumn, SpectrumUser::kMaxRows>("secondColumn"),
};

using HistoryUser = CPipeHistoryUser;
constexpr Member<HistoryUser> kHistoryUserMembers[] = {
    Indexed<&HistoryUser::GetTime, &HistoryUser::SetTime, HistoryUser::kMaxPoints>("times"),
    Indexed<&HistoryUser::GetValue, &HistoryUser::SetValue, HistoryUser::kMaxPoints>("values"),
};

using HarmonicUser = CPipeHarmonicUser;
constexpr Member<HarmonicUser> kHarmonicUserMembers[] = {
    Value<&HarmonicUser::GetHarmonicReal1, &HarmonicUser::SetHarmonicReal1>("harmonicReal1"),
    Value<&HarmonicUser::GetHarmonicInteger, &HarmonicUser::SetHarmonicInteger>("harmonicInteger"),
    Value<&HarmonicUser::GetHarmonicReal2, &HarmonicUser::SetHarmonicReal2>("harmonicReal2"),
    Value<&HarmonicUser::GetRealTable1, &HarmonicUser::SetRealTable1>("realTable1"),
    Value<&HarmonicUser::GetRealTable2, &HarmonicUser::SetRealTable2>("realTable2"),
    Value<&HarmonicUser::GetIntegerTable1, &HarmonicUser::SetIntegerTable1>("integerTable1"),
    Value<&HarmonicUser::GetIntegerTable2, &HarmonicUser::SetIntegerTable2>("integerTable2"),
};

using Seismic = CPipeSeismic;
constexpr Member<Seismic> kSeismicMembers[] = {
    Value<&Seismic::GetSeismicA, &Seismic::SetSeismicA>("seismicA"),
    Value<&Seismic::GetSeismicB, &Seismic::SetSeismicB>("seismicB"),
    Value<&Seismic::GetSeismicC, &Seismic::SetSeismicC>("seismicC"),
};

using Wind = CPipeWind;
constexpr Member<Wind> kWindMembers[] = {
    Value<&Wind::GetWindOption, &Wind::SetWindOption>("windOption"),
    Value<&Wind::GetWindA, &Wind::SetWindA>("windA"),
    Value<&Wind::GetWindB, &Wind::SetWindB>("windB"),
    Value<&Wind::GetWindC, &Wind::SetWindC>("windC"),
    Value<&Wind::GetProfileFirst, &Wind::SetProfileFirst>("profileFirst"),
    Value<&Wind::GetProfileSecond, &Wind::SetProfileSecond>("profileSecond"),
};

using Response = CPipeResponse;
constexpr Member<Response> kResponseMembers[] = {
    Value<&Response::GetResponseA, &Response::SetResponseA>("responseA"),
    Value<&Response::GetResponseB, &Response::SetResponseB>("responseB"),
    Value<&Response::GetResponseC, &Response::SetResponseC>("responseC"),
    Value<&Response::GetSpectrumRefs, &Response::SetSpectrumRefs>("spectrumRefs"),
    Value<&Response::GetResponseValue, &Response::SetResponseValue>("responseValue"),
    Value<&Response::GetCombinationOption1, &Response::SetCombinationOption1>("combinationOption1"),
    Value<&Response::GetCombinationOption2, &Response::SetCombinationOption2>("combinationOption2"),
    Value<&Response::GetCombinationOption3, &Response::SetCombinationOption3>("combinationOption3"),
};

using HistoryLoad = CPipeHistoryLoad;
// The integers' own "no value" shows as null, as a float's does.
template <int32_t (HistoryLoad::*Get)() const, void (HistoryLoad::*Set)(int32_t)>
constexpr Member<HistoryLoad> HistoryInteger(const char* name) {
  return {name,
          [](const HistoryLoad& h) {
            int32_t value = (h.*Get)();
            return value == HistoryLoad::kNoIntegerValue ? DocumentJson(nullptr) : DocumentJson(value);
          },
          [](HistoryLoad& h, const DocumentJson& value) {
            int32_t read = HistoryLoad::kNoIntegerValue;
            if (!value.is_null()) ReadInto(read, value);
            (h.*Set)(read);
          }};
}

constexpr Member<HistoryLoad> kHistoryLoadMembers[] = {
    HistoryInteger<&HistoryLoad::GetHistoryInt1, &HistoryLoad::SetHistoryInt1>("historyInt1"),
    HistoryInteger<&HistoryLoad::GetHistoryInt2, &HistoryLoad::SetHistoryInt2>("historyInt2"),
    HistoryInteger<&HistoryLoad::GetHistoryInt3, &HistoryLoad::SetHistoryInt3>("historyInt3"),
    Value<&HistoryLoad::GetHistoryReal1, &HistoryLoad::SetHistoryReal1>("historyReal1"),
    Value<&HistoryLoad::GetHistoryReal2, &HistoryLoad::SetHistoryReal2>("historyReal2"),
    Value<&HistoryLoad::GetHistoryFactors, &HistoryLoad::SetHistoryFactors>("historyFactors"),
    IndexedText<&HistoryLoad::GetHistoryName, &HistoryLoad::SetHistoryName, HistoryLoad::kHistoryNameCount,
                HistoryLoad::kHistoryNameSize>("historyNames"),
};

using Pitch = CPipePitch;
constexpr Member<Pitch> kPitchMembers[] = {
    Value<&Pitch::GetPitchValues, &Pitch::SetPitchValues>("pitchValues"),
    Value<&Pitch::GetPitchFirst, &Pitch::SetPitchFirst>("pitchFirst"),
    Value<&Pitch::GetPitchSecond, &Pitch::SetPitchSecond>("pitchSecond"),
    Value<&Pitch::IsPitchFlag1, &Pitch::SetPitchFlag1>("pitchFlag1"),
    Value<&Pitch::IsPitchFlag2, &Pitch::SetPitchFlag2>("pitchFlag2"),
};

constexpr ClassMembers kClasses[] = {
    WithMembers<Load, kLoadMembers>(PipeLoad),
    WithMembers<Combo, kComboMembers>(PipeLoadCombo),
    WithMembers<SpectrumUser, kSpectrumUserMembers>(PipeSpectrumUser),
    WithMembers<HistoryUser, kHistoryUserMembers>(PipeHistoryUser),
    WithMembers<HarmonicUser, kHarmonicUserMembers>(PipeHarmonicUser),
    WithMembers<Seismic, kSeismicMembers>(PipeSeismic),
    WithMembers<Wind, kWindMembers>(PipeWind),
    WithMembers<Response, kResponseMembers>(PipeResponse),
    WithMembers<HistoryLoad, kHistoryLoadMembers>(PipeHistoryLoad),
    WithMembers<Pitch, kPitchMembers>(PipePitch),
};

}  // namespace

std::span<const ClassMembers> LoadClasses() { return kClasses; }

}  // namespace pipedb
