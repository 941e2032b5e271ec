// The members of the model's singleton settings: globals, project, units,
// configuration options and view settings.
#include "dump_members.h"
#include "dump_values.h"
#include "tarvexpipedb/pipe_cnf.h"
#include "tarvexpipedb/pipe_globals.h"
#include "tarvexpipedb/pipe_project.h"
#include "tarvexpipedb/pipe_units.h"
#include "tarvexpipedb/pipe_view_settings.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;
using Globals = CPipeGlobals;
using Project = CPipeProject;
using Cnf = CPipeCNF;
using View = CPipeViewSettings;

constexpr Member<Globals> kGlobalsMembers[] = {
    {"pipingCode", [](const Globals& g) { return DumpJson(g.GetPipingCode()); }},
    {"ambientTemperature", [](const Globals& g) { return FloatValue(g.GetAmbientTemperature()); }},
    {"fFactor", [](const Globals& g) { return FloatValue(g.GetFFactor()); }},
    {"eFactor", [](const Globals& g) { return FloatValue(g.GetEFactor()); }},
    {"globalFloatA", [](const Globals& g) { return FloatValue(g.GetGlobalFloatA()); }},
    {"globalIntA", [](const Globals& g) { return DumpJson(g.GetGlobalIntA()); }},
    {"globalIntB", [](const Globals& g) { return DumpJson(g.GetGlobalIntB()); }},
    {"globalFloatB", [](const Globals& g) { return FloatValue(g.GetGlobalFloatB()); }},
    {"globalFloatC", [](const Globals& g) { return FloatValue(g.GetGlobalFloatC()); }},
    {"zUp", [](const Globals& g) { return DumpJson(g.GetZUp()); }},
    {"coordAbsolute", [](const Globals& g) { return DumpJson(g.GetCoordAbsolute()); }},
    {"altStress", [](const Globals& g) { return DumpJson(g.GetAltStress()); }},
    {"modalAnalysis", [](const Globals& g) { return DumpJson(g.GetModalAnalysis()); }},
    {"markerFlag", [](const Globals& g) { return DumpJson(g.GetMarkerFlag()); }},
    {"globalIntC", [](const Globals& g) { return DumpJson(g.GetGlobalIntC()); }},
    {"globalLengthA", [](const Globals& g) { return FloatValue(g.GetGlobalLengthA()); }},
    {"globalFloatD", [](const Globals& g) { return FloatValue(g.GetGlobalFloatD()); }},
    {"globalText", [](const Globals& g) { return TextValue(g.GetGlobalText(), Globals::kTextSize); }},
    {"versionText", [](const Globals& g) { return TextValue(g.GetVersionText(), Globals::kTextSize); }},
    {"companyName", [](const Globals& g) { return TextValue(g.GetCompanyName(), Globals::kTextSize); }},
    {"globalIntD", [](const Globals& g) { return DumpJson(g.GetGlobalIntD()); }},
    {"reportRowFormat", [](const Globals& g) { return DumpJson(g.GetReportRowFormat()); }},
};

constexpr Member<Project> kProjectMembers[] = {
    {"text1", [](const Project& p) { return TextValue(p.GetText1(), Project::kTextSize); }},
    {"text2", [](const Project& p) { return TextValue(p.GetText2(), Project::kTextSize); }},
    {"text3", [](const Project& p) { return TextValue(p.GetText3(), Project::kTextSize); }},
    // Three lines of 40 characters, each unterminated when full: line by line.
    {"textBlock",
     [](const Project& p) {
       return ValuesBy(
           Project::kTextBlockLines, [&](int line) { return p.GetTextBlockLine(line); },
           [](const std::string& line) { return TextValue(line.c_str(), line.size()); });
     }},
    {"code1", [](const Project& p) { return TextValue(p.GetCode1(), Project::kCodeSize); }},
    {"code2", [](const Project& p) { return TextValue(p.GetCode2(), Project::kCodeSize); }},
};

constexpr Member<CPipeUnits> kUnitsMembers[] = {
    {"inputUnits", [](const CPipeUnits& u) { return DumpJson(u.GetInputUnits()); }},
    {"outputUnits", [](const CPipeUnits& u) { return DumpJson(u.GetOutputUnits()); }},
};

// The lines of the line store up to the last one in use.
DumpJson CnfLines(const Cnf& cnf) {
  int used = Cnf::kMaxCnfLines;
  while (used > 0 && cnf.GetCnfLine(used - 1)[0] == '\0') --used;
  return ValuesBy(
      used, [&](int i) { return cnf.GetCnfLine(i); },
      [](const char* line) { return TextValue(line, Cnf::kCnfLineSize); });
}

constexpr Member<Cnf> kCnfMembers[] = {
    {"cnfReservedA", [](const Cnf& c) { return DumpJson(c.GetCnfReservedA()); }},
    {"bothEnd", [](const Cnf& c) { return DumpJson(c.GetBothEnd()); }},
    {"mavikPel", [](const Cnf& c) { return DumpJson(c.GetMavikPel()); }},
    {"supportType", [](const Cnf& c) { return DumpJson(c.GetSupportType()); }},
    {"expGapInd", [](const Cnf& c) { return DumpJson(c.GetExpGapInd()); }},
    {"runCreep", [](const Cnf& c) { return DumpJson(c.GetRunCreep()); }},
    {"platform", [](const Cnf& c) { return DumpJson(c.GetPlatform()); }},
    {"includeLogo", [](const Cnf& c) { return DumpJson(c.GetIncludeLogo()); }},
    {"pElongation", [](const Cnf& c) { return DumpJson(c.GetPElongation()); }},
    {"optionPT", [](const Cnf& c) { return DumpJson(c.GetOptionPT()); }},
    {"cnfReservedB", [](const Cnf& c) { return DumpJson(c.GetCnfReservedB()); }},
    {"bendSchedule", [](const Cnf& c) { return DumpJson(c.GetBendSchedule()); }},
    {"reportText", [](const Cnf& c) { return DumpJson(c.GetReportText()); }},
    {"linesPerPage", [](const Cnf& c) { return DumpJson(c.GetLinesPerPage()); }},
    {"cnfLines", CnfLines},
    {"cnfFileName", [](const Cnf& c) { return TextValue(c.GetCnfFileName(), Cnf::kFileNameSize); }},
    {"spectrumCombination", [](const Cnf& c) { return DumpJson(c.GetSpectrumCombination()); }},
    {"directionCombination", [](const Cnf& c) { return DumpJson(c.GetDirectionCombination()); }},
    {"modeCombination", [](const Cnf& c) { return DumpJson(c.GetModeCombination()); }},
};

constexpr Member<View> kViewMembers[] = {
    {"settingsD", [](const View& v) { return ImageValue(v.GetSettingsD(), View::kImageSize); }},
    {"settingsE", [](const View& v) { return ImageValue(v.GetSettingsE(), View::kImageSize); }},
    {"settingsF", [](const View& v) { return ImageValue(v.GetSettingsF(), View::kImageSize); }},
};

constexpr DumpedClass kClasses[] = {
    Dumped<Globals, kGlobalsMembers>(PipeGlobals),
    Dumped<Project, kProjectMembers>(PipeProject),
    Dumped<CPipeUnits, kUnitsMembers>(PipeUnits),
    Dumped<Cnf, kCnfMembers>(PipeCNF),
    Dumped<View, kViewMembers>(PipeViewSettings),
};

}  // namespace

std::span<const DumpedClass> SettingsClasses() { return kClasses; }

}  // namespace pipedb
