#include "translation/header/header_translation.h"

#include <cstring>
#include <memory>
#include <string>

#include "modeldb/model_database.h"
#include "modeldb/report_switches.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "store/record.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_globals.h"
#include "tarvexpipedb/pipe_project.h"
#include "tarvexpipedb/pipe_units.h"
#include "tarvexpipedb/text_helpers.h"
#include "text/c_number_format.h"
#include "text/number_field.h"
#include "text/number_parsers.h"
#include "units/unit_tables.h"

namespace tarvex {
namespace {

namespace mh = model_header;
using namespace TarvexPipeDb;

// The header's fields use the encodings of record fields, so one view reads
// and writes both.
using HeaderView = RecordView;

inline constexpr int16_t kMarkerSet = 132;
inline constexpr int16_t kMarkerClear = 80;
inline constexpr int kProjectTextWidth = CPipeProject::kTextSize - 1;  // 40
inline constexpr int kProjectCodeWidth = CPipeProject::kCodeSize - 1;  // 20
inline constexpr int kTextBlockFields[CPipeProject::kTextBlockLines] = {mh::kProjectText4, mh::kProjectText5,
                                                                        mh::kProjectText6};
inline constexpr int kVersionTextWritten = mh::kVersionTextSize - 1;  // 9
inline constexpr int kGlobalTextWritten = mh::kGlobalTextSize - 1;    // 9

// The number texts of CPipeGlobals: floats in 9-byte fields.
struct NumberField {
  int offset;
  float (CPipeGlobals::*get)() const;
  void (CPipeGlobals::*set)(float);
};
inline constexpr NumberField kNumberFields[] = {
    {mh::kAmbientTemperature, &CPipeGlobals::GetAmbientTemperature, &CPipeGlobals::SetAmbientTemperature},
    {mh::kFFactor, &CPipeGlobals::GetFFactor, &CPipeGlobals::SetFFactor},
    {mh::kEFactor, &CPipeGlobals::GetEFactor, &CPipeGlobals::SetEFactor},
    {mh::kGlobalLengthA, &CPipeGlobals::GetGlobalLengthA, &CPipeGlobals::SetGlobalLengthA},
    {mh::kGlobalFloatD, &CPipeGlobals::GetGlobalFloatD, &CPipeGlobals::SetGlobalFloatD},
    {mh::kGlobalFloatA, &CPipeGlobals::GetGlobalFloatA, &CPipeGlobals::SetGlobalFloatA},
    {mh::kGlobalFloatC, &CPipeGlobals::GetGlobalFloatC, &CPipeGlobals::SetGlobalFloatC},
    {mh::kGlobalFloatB, &CPipeGlobals::GetGlobalFloatB, &CPipeGlobals::SetGlobalFloatB},
};

// The integer texts of CPipeGlobals ("%d"), each in a field of `size` bytes.
struct IntegerField {
  int offset;
  int size;
  int32_t (CPipeGlobals::*get)() const;
  void (CPipeGlobals::*set)(int32_t);
};
inline constexpr IntegerField kIntegerFields[] = {
    {mh::kGlobalIntC, mh::kGlobalIntCSize, &CPipeGlobals::GetGlobalIntC, &CPipeGlobals::SetGlobalIntC},
    {mh::kGlobalIntA, mh::kNumberTextSize, &CPipeGlobals::GetGlobalIntA, &CPipeGlobals::SetGlobalIntA},
    {mh::kGlobalIntB, mh::kNumberTextSize, &CPipeGlobals::GetGlobalIntB, &CPipeGlobals::SetGlobalIntB},
};

// As atof reads it in the "C" locale: the leading number, 0 when there is none.
float ReadNumberText(const HeaderView& header, int offset) {
  std::string text = header.Text(offset, mh::kNumberTextSize);
  return IsEmptyString(text.c_str()) ? 0.0f : StringToFloat(text.c_str());
}

int32_t ReadIntegerText(const HeaderView& header, int offset, int size) {
  return LeadingInteger(header.Text(offset, size));
}

// A number text goes in with its NUL; the rest of the field keeps its bytes.
void PutTextAndNul(HeaderView& header, int offset, const char* text) {
  std::memcpy(header.Bytes() + offset, text, std::strlen(text) + 1);
}

void WriteNumberText(HeaderView& header, int offset, float value) {
  char text[mh::kNumberTextSize];
  FormatNumberField(value, text, sizeof text, false);
  PutTextAndNul(header, offset, text);
}

void WriteIntegerText(HeaderView& header, int offset, int size, int32_t value) {
  char text[mh::kNumberTextSize];
  FormatInteger(text, static_cast<size_t>(size), value);
  PutTextAndNul(header, offset, text);
}

int16_t ZeroOrOne(int32_t flag) { return flag != 0 ? 1 : 0; }

void SetCompanyNameFromConfiguration(CPipeGlobals& globals) {
  const std::string& companyName = State().config.companyName;
  if (!companyName.empty()) globals.SetCompanyName(companyName.c_str());
}

// The members that come from the header in a model opened and in a new one.
std::unique_ptr<CPipeGlobals> GlobalsFromHeader(const HeaderView& header) {
  auto globals = std::make_unique<CPipeGlobals>();
  globals->SetPipingCode(header.Word(mh::kPipingCode));
  for (const NumberField& field : kNumberFields) (globals.get()->*field.set)(ReadNumberText(header, field.offset));
  for (const IntegerField& field : kIntegerFields)
    (globals.get()->*field.set)(ReadIntegerText(header, field.offset, field.size));
  globals->SetZUp(header.Word(mh::kZUp) == 1 ? 1 : 0);
  globals->SetCoordAbsolute(header.Word(mh::kCoordAbsolute) == 1 ? 1 : 0);
  globals->SetMarkerFlag(header.Word(mh::kMarkerFlag) == kMarkerSet ? 1 : 0);
  globals->SetGlobalText(header.Text(mh::kGlobalText, mh::kGlobalTextSize).c_str());
  globals->SetId(kGlobalsId);
  return globals;
}

std::unique_ptr<CPipeProject> ProjectFromHeader(const HeaderView& header) {
  auto project = std::make_unique<CPipeProject>();
  project->SetText1(header.Text(mh::kProjectText1, kProjectTextWidth).c_str());
  project->SetText2(header.Text(mh::kProjectText2, kProjectTextWidth).c_str());
  project->SetText3(header.Text(mh::kProjectText3, kProjectTextWidth).c_str());
  for (int line = 0; line < CPipeProject::kTextBlockLines; ++line)
    project->SetTextBlockLine(line, header.Text(kTextBlockFields[line], kProjectTextWidth).c_str());
  project->SetCode1(header.Text(mh::kProjectCode1, kProjectCodeWidth).c_str());
  project->SetCode2(header.Text(mh::kProjectCode2, kProjectCodeWidth).c_str());
  project->SetId(kProjectId);
  return project;
}

// Words that hold no unit system leave the object's own default.
std::unique_ptr<CPipeUnits> UnitsFromHeader(const HeaderView& header) {
  auto units = std::make_unique<CPipeUnits>();
  int input = header.Word(mh::kInputUnits);
  int output = header.Word(mh::kOutputUnits);
  if (IsUnitSystem(input)) units->SetInputUnits(static_cast<TarvexPipeUnits>(input));
  if (IsUnitSystem(output)) units->SetOutputUnits(static_cast<TarvexPipeUnits>(output));
  units->SetId(kUnitsId);
  return units;
}

void WriteGlobals(const CPipeGlobals& globals, HeaderView& header) {
  for (const NumberField& field : kNumberFields) WriteNumberText(header, field.offset, (globals.*field.get)());
  for (const IntegerField& field : kIntegerFields)
    WriteIntegerText(header, field.offset, field.size, (globals.*field.get)());
  header.SetWord(mh::kPipingCode, static_cast<int16_t>(globals.GetPipingCode()));
  header.SetWord(mh::kCoordAbsolute, ZeroOrOne(globals.GetCoordAbsolute()));
  header.SetWord(mh::kZUp, ZeroOrOne(globals.GetZUp()));
  header.SetWord(mh::kMarkerFlag, globals.GetMarkerFlag() != 0 ? kMarkerSet : kMarkerClear);
  header.SetText(mh::kVersionText, mh::kVersionTextSize,
                 std::string(globals.GetVersionText()).substr(0, kVersionTextWritten));
  // The field's last byte is left as it was.
  header.SetText(mh::kGlobalText, kGlobalTextWritten, globals.GetGlobalText());
}

// Each text fills its field's characters, NUL-padded; the byte after them,
// the field's terminator, is left as it was.
void WriteProject(const CPipeProject& project, HeaderView& header) {
  header.SetText(mh::kProjectCode2, kProjectCodeWidth, project.GetCode2());
  header.SetText(mh::kProjectText3, kProjectTextWidth, project.GetText3());
  header.SetText(mh::kProjectText2, kProjectTextWidth, project.GetText2());
  for (int line = 0; line < CPipeProject::kTextBlockLines; ++line)
    header.SetText(kTextBlockFields[line], kProjectTextWidth, project.GetTextBlockLine(line));
  header.SetText(mh::kProjectCode1, kProjectCodeWidth, project.GetCode1());
  header.SetText(mh::kProjectText1, kProjectTextWidth, project.GetText1());
}

// The inventory takes the object unless it already holds one of that type
// and id; then the object is deleted here.
void Add(CObjectInventory& inventory, std::unique_ptr<CPipeObject> object) {
  if (inventory.AddObject(object.get())) object.release();
}

template <class T>
T* Held(CObjectInventory& inventory, int32_t id, TarvexPipeTypes type) {
  return dynamic_cast<T*>(inventory.GetObjectById(id, type));
}

HeaderView ModelHeader() { return HeaderView(State().header.modelHeader.data()); }

}  // namespace

void ReadHeaderObjects(CObjectInventory& inventory) {
  HeaderView header = ModelHeader();
  std::unique_ptr<CPipeGlobals> globals = GlobalsFromHeader(header);
  SetCompanyNameFromConfiguration(*globals);
  OpenModelDatabase();
  if (IsSwitchSet(kAltStressKey)) globals->SetAltStress(1);
  if (IsSwitchSet(kModalAnalysisKey)) globals->SetModalAnalysis(1);
  globals->SetVersionText(header.Text(mh::kVersionText, mh::kVersionTextSize).c_str());
  Add(inventory, std::move(globals));
  Add(inventory, ProjectFromHeader(header));
  Add(inventory, UnitsFromHeader(header));
}

void WriteHeaderObjects(CObjectInventory& inventory) {
  HeaderView header = ModelHeader();
  CPipeGlobals* globals = Held<CPipeGlobals>(inventory, kGlobalsId, PipeGlobals);
  if (globals) WriteGlobals(*globals, header);
  if (CPipeProject* project = Held<CPipeProject>(inventory, kProjectId, PipeProject)) WriteProject(*project, header);
  OpenModelDatabase();
  if (globals) {
    WriteSwitch(kAltStressKey, globals->GetAltStress() == 1);
    WriteSwitch(kModalAnalysisKey, globals->GetModalAnalysis() == 1);
  }
  if (CPipeUnits* units = Held<CPipeUnits>(inventory, kUnitsId, PipeUnits)) units->SynchUnits();
}

void AddNewModelObjects(CObjectInventory& inventory) {
  HeaderView defaults(State().defaults.modelHeader.data());
  std::unique_ptr<CPipeGlobals> globals = GlobalsFromHeader(defaults);
  globals->SetAltStress(State().config.options.altStress318 != 0 ? 1 : 0);
  SetCompanyNameFromConfiguration(*globals);
  Add(inventory, std::move(globals));
  auto project = std::make_unique<CPipeProject>();
  project->SetId(kProjectId);
  Add(inventory, std::move(project));
  Add(inventory, UnitsFromHeader(defaults));
}

}  // namespace tarvex
