// The members of the loads and analysis settings: load cases, the load
// combinations, user spectra and time-history functions, and the dynamic
// load settings.
#include "dump_members.h"
#include "dump_values.h"
#include "load_combinations.h"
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
    {"temperatures",
     [](const Load& l) { return FloatsBy(Load::kTemperatureCount, [&](int i) { return l.GetTemperature(i); }); }},
    {"pressures", [](const Load& l) { return FloatsBy(Load::kPressureCount, [&](int i) { return l.GetPressure(i); }); }},
    {"extraValues",
     [](const Load& l) { return FloatsBy(Load::kExtraValueCount, [&](int i) { return l.GetExtraValue(i); }); }},
};

DumpJson Shown(int16_t value) { return value; }

DumpJson FactorCells(const Combo& c) {
  DumpJson combinations = DumpJson::array();
  for (int i = 0; i < CLoadBuff::kCombinations; ++i)
    combinations.push_back(ValuesBy(
        CLoadBuff::kColumns, [&](int k) { return c.GetFactorCell(i, k); },
        [](const char* cell) { return TextValue(cell, CLoadBuff::kCellSize); }));
  return combinations;
}

constexpr Member<Combo> kComboMembers[] = {
    {"count", [](const Combo& c) { return DumpJson(c.GetCount()); }},
    // The masks of the combination record and the cases they combine.
    {"combinations", CombinationRows},
    {"factorCells", FactorCells},
    {"groupPositions",
     [](const Combo& c) { return ValuesBy(CLoadBuff::kGroups, [&](int i) { return c.GetGroupPosition(i); }, Shown); }},
    {"caseCounts",
     [](const Combo& c) { return ValuesBy(CLoadBuff::kGroups, [&](int i) { return c.GetCaseCount(i); }, Shown); }},
    {"thermalCaseFlags",
     [](const Combo& c) {
       return ValuesBy(CLoadBuff::kGroups, [&](int i) { return c.GetThermalCaseFlag(i); }, Shown);
     }},
    {"pressureCaseFlags",
     [](const Combo& c) {
       return ValuesBy(CLoadBuff::kGroups, [&](int i) { return c.GetPressureCaseFlag(i); }, Shown);
     }},
    {"layoutValues",
     [](const Combo& c) {
       return ValuesBy(CLoadBuff::kLayoutValues, [&](int i) { return c.GetLayoutValue(i); }, Shown);
     }},
};

using SpectrumUser = CPipeSpectrumUser;
constexpr Member<SpectrumUser> kSpectrumUserMembers[] = {
    {"spectrumKind", [](const SpectrumUser& s) { return DumpJson(s.GetSpectrumKind()); }},
    {"firstColumn",
     [](const SpectrumUser& s) { return FloatsBy(SpectrumUser::kMaxRows, [&](int i) { return s.GetFirstColumn(i); }); }},
    {"secondColumn",
     [](const SpectrumUser& s) {
       return FloatsBy(SpectrumUser::kMaxRows, [&](int i) { return s.GetSecondColumn(i); });
     }},
};

using HistoryUser = CPipeHistoryUser;
constexpr Member<HistoryUser> kHistoryUserMembers[] = {
    {"times", [](const HistoryUser& h) { return FloatsBy(HistoryUser::kMaxPoints, [&](int i) { return h.GetTime(i); }); }},
    {"values",
     [](const HistoryUser& h) { return FloatsBy(HistoryUser::kMaxPoints, [&](int i) { return h.GetValue(i); }); }},
};

using HarmonicUser = CPipeHarmonicUser;
constexpr Member<HarmonicUser> kHarmonicUserMembers[] = {
    {"harmonicReal1", [](const HarmonicUser& h) { return FloatValue(h.GetHarmonicReal1()); }},
    {"harmonicInteger", [](const HarmonicUser& h) { return DumpJson(h.GetHarmonicInteger()); }},
    {"harmonicReal2", [](const HarmonicUser& h) { return FloatValue(h.GetHarmonicReal2()); }},
    {"realTable1", [](const HarmonicUser& h) { return FloatValues(h.GetRealTable1()); }},
    {"realTable2", [](const HarmonicUser& h) { return FloatValues(h.GetRealTable2()); }},
    {"integerTable1", [](const HarmonicUser& h) { return Values(h.GetIntegerTable1()); }},
    {"integerTable2", [](const HarmonicUser& h) { return Values(h.GetIntegerTable2()); }},
};

constexpr Member<CPipeSeismic> kSeismicMembers[] = {
    {"seismicA", [](const CPipeSeismic& s) { return FloatValues(s.GetSeismicA()); }},
    {"seismicB", [](const CPipeSeismic& s) { return FloatValues(s.GetSeismicB()); }},
    {"seismicC", [](const CPipeSeismic& s) { return FloatValues(s.GetSeismicC()); }},
};

constexpr Member<CPipeWind> kWindMembers[] = {
    {"windOption", [](const CPipeWind& w) { return DumpJson(w.GetWindOption()); }},
    {"windA", [](const CPipeWind& w) { return FloatValues(w.GetWindA()); }},
    {"windB", [](const CPipeWind& w) { return FloatValues(w.GetWindB()); }},
    {"windC", [](const CPipeWind& w) { return FloatValues(w.GetWindC()); }},
    {"profileFirst", [](const CPipeWind& w) { return FloatValues(w.GetProfileFirst()); }},
    {"profileSecond", [](const CPipeWind& w) { return FloatValues(w.GetProfileSecond()); }},
};

using Response = CPipeResponse;
constexpr Member<Response> kResponseMembers[] = {
    {"responseA", [](const Response& r) { return FloatValues(r.GetResponseA()); }},
    {"responseB", [](const Response& r) { return FloatValues(r.GetResponseB()); }},
    {"responseC", [](const Response& r) { return FloatValues(r.GetResponseC()); }},
    {"spectrumRefs", [](const Response& r) { return Values(r.GetSpectrumRefs()); }},
    {"responseValue", [](const Response& r) { return FloatValue(r.GetResponseValue()); }},
    {"combinationOption1", [](const Response& r) { return DumpJson(r.GetCombinationOption1()); }},
    {"combinationOption2", [](const Response& r) { return DumpJson(r.GetCombinationOption2()); }},
    {"combinationOption3", [](const Response& r) { return DumpJson(r.GetCombinationOption3()); }},
};

using HistoryLoad = CPipeHistoryLoad;
// The integers' own "no value" shows as null, as a float's does.
DumpJson HistoryInteger(int32_t value) {
  if (value == HistoryLoad::kNoIntegerValue) return nullptr;
  return value;
}

constexpr Member<HistoryLoad> kHistoryLoadMembers[] = {
    {"historyInt1", [](const HistoryLoad& h) { return HistoryInteger(h.GetHistoryInt1()); }},
    {"historyInt2", [](const HistoryLoad& h) { return HistoryInteger(h.GetHistoryInt2()); }},
    {"historyInt3", [](const HistoryLoad& h) { return HistoryInteger(h.GetHistoryInt3()); }},
    {"historyReal1", [](const HistoryLoad& h) { return FloatValue(h.GetHistoryReal1()); }},
    {"historyReal2", [](const HistoryLoad& h) { return FloatValue(h.GetHistoryReal2()); }},
    {"historyFactors", [](const HistoryLoad& h) { return FloatValues(h.GetHistoryFactors()); }},
    {"historyNames",
     [](const HistoryLoad& h) {
       return ValuesBy(
           HistoryLoad::kHistoryNameCount, [&](int i) { return h.GetHistoryName(i); },
           [](const char* name) { return TextValue(name, HistoryLoad::kHistoryNameSize); });
     }},
};

constexpr Member<CPipePitch> kPitchMembers[] = {
    {"pitchValues", [](const CPipePitch& p) { return FloatValues(p.GetPitchValues()); }},
    {"pitchFirst", [](const CPipePitch& p) { return FloatValues(p.GetPitchFirst()); }},
    {"pitchSecond", [](const CPipePitch& p) { return FloatValues(p.GetPitchSecond()); }},
    {"pitchFlag1", [](const CPipePitch& p) { return DumpJson(p.IsPitchFlag1()); }},
    {"pitchFlag2", [](const CPipePitch& p) { return DumpJson(p.IsPitchFlag2()); }},
};

constexpr DumpedClass kClasses[] = {
    Dumped<Load, kLoadMembers>(PipeLoad),
    Dumped<Combo, kComboMembers>(PipeLoadCombo),
    Dumped<SpectrumUser, kSpectrumUserMembers>(PipeSpectrumUser),
    Dumped<HistoryUser, kHistoryUserMembers>(PipeHistoryUser),
    Dumped<HarmonicUser, kHarmonicUserMembers>(PipeHarmonicUser),
    Dumped<CPipeSeismic, kSeismicMembers>(PipeSeismic),
    Dumped<CPipeWind, kWindMembers>(PipeWind),
    Dumped<Response, kResponseMembers>(PipeResponse),
    Dumped<HistoryLoad, kHistoryLoadMembers>(PipeHistoryLoad),
    Dumped<CPipePitch, kPitchMembers>(PipePitch),
};

}  // namespace

std::span<const DumpedClass> LoadClasses() { return kClasses; }

}  // namespace pipedb
