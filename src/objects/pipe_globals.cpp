#include "tarvexpipedb/pipe_globals.h"

#include "objects/fixed_text.h"
#include "platform/program_version.h"

// The version text is the program version that the version library tells;
// it stays empty when that library is missing. globalIntD has no meaning of
// its own and starts at 0.
CPipeGlobals::CPipeGlobals()
    : pipingCode_(0),
      ambientTemperature_(0.0f),
      fFactor_(0.0f),
      eFactor_(0.0f),
      globalFloatA_(0.0f),
      globalIntA_(0),
      globalIntB_(0),
      globalFloatB_(0.0f),
      globalFloatC_(0.0f),
      zUp_(0),
      coordAbsolute_(0),
      altStress_(0),
      modalAnalysis_(0),
      markerFlag_(0),
      globalIntC_(1),
      globalLengthA_(0.1f),
      globalFloatD_(0.25f),
      globalText_{},
      versionText_{},
      companyName_{},
      globalIntD_(0),
      reportRowFormat_(0) {
  SetType(TarvexPipeDb::PipeGlobals);
  SetVersionText(tarvex::AskProgramVersion().c_str());
}

CPipeGlobals::CPipeGlobals(const CPipeGlobals& other) = default;
CPipeGlobals& CPipeGlobals::operator=(const CPipeGlobals& other) = default;
CPipeGlobals::~CPipeGlobals() = default;

bool CPipeGlobals::IsSameAs(const CPipeObject&) const { return false; }

void CPipeGlobals::SetGlobalText(const char* text) { tarvex::SetMemberText(*this, "globalText", globalText_, text); }
void CPipeGlobals::SetVersionText(const char* text) { tarvex::SetMemberText(*this, "versionText", versionText_, text); }
void CPipeGlobals::SetCompanyName(const char* text) { tarvex::SetMemberText(*this, "companyName", companyName_, text); }
