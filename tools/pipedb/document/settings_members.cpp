// The members of the model's singleton settings: globals, project, units,
// configuration options and view settings.
#include "document/member_kinds.h"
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
    Value<&Globals::GetPipingCode, &Globals::SetPipingCode>("pipingCode"),
    Value<&Globals::GetAmbientTemperature, &Globals::SetAmbientTemperature>("ambientTemperature"),
    Value<&Globals::GetFFactor, &Globals::SetFFactor>("fFactor"),
    Value<&Globals::GetEFactor, &Globals::SetEFactor>("eFactor"),
    Value<&Globals::GetGlobalFloatA, &Globals::SetGlobalFloatA>("globalFloatA"),
    Value<&Globals::GetGlobalIntA, &Globals::SetGlobalIntA>("globalIntA"),
    Value<&Globals::GetGlobalIntB, &Globals::SetGlobalIntB>("globalIntB"),
    Value<&Globals::GetGlobalFloatB, &Globals::SetGlobalFloatB>("globalFloatB"),
    Value<&Globals::GetGlobalFloatC, &Globals::SetGlobalFloatC>("globalFloatC"),
    Value<&Globals::GetZUp, &Globals::SetZUp>("zUp"),
    Value<&Globals::GetCoordAbsolute, &Globals::SetCoordAbsolute>("coordAbsolute"),
    Value<&Globals::GetAltStress, &Globals::SetAltStress>("altStress"),
    Value<&Globals::GetModalAnalysis, &Globals::SetModalAnalysis>("modalAnalysis"),
    Value<&Globals::GetMarkerFlag, &Globals::SetMarkerFlag>("markerFlag"),
    Value<&Globals::GetGlobalIntC, &Globals::SetGlobalIntC>("globalIntC"),
    Value<&Globals::GetGlobalLengthA, &Globals::SetGlobalLengthA>("globalLengthA"),
    Value<&Globals::GetGlobalFloatD, &Globals::SetGlobalFloatD>("globalFloatD"),
    Text<&Globals::GetGlobalText, &Globals::SetGlobalText, Globals::kTextSize>("globalText"),
    Text<&Globals::GetVersionText, &Globals::SetVersionText, Globals::kTextSize>("versionText"),
    Text<&Globals::GetCompanyName, &Globals::SetCompanyName, Globals::kTextSize>("companyName"),
    Value<&Globals::GetGlobalIntD, &Globals::SetGlobalIntD>("globalIntD"),
    Value<&Globals::GetReportRowFormat, &Globals::SetReportRowFormat>("reportRowFormat"),
};

// Three lines of 40 characters, each unterminated when full: line by line.
constexpr Member<Project> kTextBlock = {
    "textBlock",
    [](const Project& p) {
      return ValuesBy(
          Project::kTextBlockLines, [&](int line) { return p.GetTextBlockLine(line); },
          [](const std::string& line) { return TextValue(line.c_str(), line.size()); });
    },
    [](Project& p, const DocumentJson& value) {
      ReadElements(value, Project::kTextBlockLines, [&](int line, const DocumentJson& text) {
        p.SetTextBlockLine(line, ReadText(text, Project::kTextBlockLineWidth).c_str());
      });
    },
};

constexpr Member<Project> kProjectMembers[] = {
    Text<&Project::GetText1, &Project::SetText1, Project::kTextSize>("text1"),
    Text<&Project::GetText2, &Project::SetText2, Project::kTextSize>("text2"),
    Text<&Project::GetText3, &Project::SetText3, Project::kTextSize>("text3"),
    kTextBlock,
    Text<&Project::GetCode1, &Project::SetCode1, Project::kCodeSize>("code1"),
    Text<&Project::GetCode2, &Project::SetCode2, Project::kCodeSize>("code2"),
};

using Units = CPipeUnits;
constexpr Member<Units> kUnitsMembers[] = {
    Value<&Units::GetInputUnits, &Units::SetInputUnits>("inputUnits"),
    Value<&Units::GetOutputUnits, &Units::SetOutputUnits>("outputUnits"),
};

// The lines of the line store up to the last one in use; lines a document
// leaves out are empty.
constexpr Member<Cnf> kCnfLines = {
    "cnfLines",
    [](const Cnf& cnf) {
      int used = Cnf::kMaxCnfLines;
      while (used > 0 && cnf.GetCnfLine(used - 1)[0] == '\0') --used;
      return ValuesBy(
          used, [&](int i) { return cnf.GetCnfLine(i); },
          [](const char* line) { return TextValue(line, Cnf::kCnfLineSize); });
    },
    [](Cnf& cnf, const DocumentJson& value) {
      for (int i = 0; i < Cnf::kMaxCnfLines; ++i) cnf.SetCnfLine(i, "");
      ReadElements(value, Cnf::kMaxCnfLines, [&](int i, const DocumentJson& line) {
        cnf.SetCnfLine(i, ReadText(line, Cnf::kCnfLineSize - 1).c_str());
      });
    },
};

constexpr Member<Cnf> kCnfMembers[] = {
    Value<&Cnf::GetCnfReservedA, &Cnf::SetCnfReservedA>("cnfReservedA"),
    Value<&Cnf::GetBothEnd, &Cnf::SetBothEnd>("bothEnd"),
    Value<&Cnf::GetMavikPel, &Cnf::SetMavikPel>("mavikPel"),
    Value<&Cnf::GetSupportType, &Cnf::SetSupportType>("supportType"),
    Value<&Cnf::GetExpGapInd, &Cnf::SetExpGapInd>("expGapInd"),
    Value<&Cnf::GetRunCreep, &Cnf::SetRunCreep>("runCreep"),
    Value<&Cnf::GetPlatform, &Cnf::SetPlatform>("platform"),
    Value<&Cnf::GetIncludeLogo, &Cnf::SetIncludeLogo>("includeLogo"),
    Value<&Cnf::GetPElongation, &Cnf::SetPElongation>("pElongation"),
    Value<&Cnf::GetOptionPT, &Cnf::SetOptionPT>("optionPT"),
    Value<&Cnf::GetCnfReservedB, &Cnf::SetCnfReservedB>("cnfReservedB"),
    Value<&Cnf::GetBendSchedule, &Cnf::SetBendSchedule>("bendSchedule"),
    Value<&Cnf::GetReportText, &Cnf::SetReportText>("reportText"),
    Value<&Cnf::GetLinesPerPage, &Cnf::SetLinesPerPage>("linesPerPage"),
    kCnfLines,
    Text<&Cnf::GetCnfFileName, &Cnf::SetCnfFileName, Cnf::kFileNameSize>("cnfFileName"),
    Value<&Cnf::GetSpectrumCombination, &Cnf::SetSpectrumCombination>("spectrumCombination"),
    Value<&Cnf::GetDirectionCombination, &Cnf::SetDirectionCombination>("directionCombination"),
    Value<&Cnf::GetModeCombination, &Cnf::SetModeCombination>("modeCombination"),
};

// An image of 80 bytes, carried as hex digits.
template <const uint8_t* (View::*Get)() const, void (View::*Set)(const uint8_t*)>
constexpr Member<View> Image(const char* name) {
  return {name, [](const View& v) { return ImageValue((v.*Get)(), View::kImageSize); },
          [](View& v, const DocumentJson& value) { (v.*Set)(ReadImage(value, View::kImageSize).data()); }};
}

constexpr Member<View> kViewMembers[] = {
    Image<&View::GetSettingsD, &View::SetSettingsD>("settingsD"),
    Image<&View::GetSettingsE, &View::SetSettingsE>("settingsE"),
    Image<&View::GetSettingsF, &View::SetSettingsF>("settingsF"),
};

constexpr ClassMembers kClasses[] = {
    WithMembers<Globals, kGlobalsMembers>(PipeGlobals),
    WithMembers<Project, kProjectMembers>(PipeProject),
    WithMembers<Units, kUnitsMembers>(PipeUnits),
    WithMembers<Cnf, kCnfMembers>(PipeCNF),
    WithMembers<View, kViewMembers>(PipeViewSettings),
};

}  // namespace

std::span<const ClassMembers> SettingsClasses() { return kClasses; }

}  // namespace pipedb
