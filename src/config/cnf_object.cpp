/*
 * Builds the host's CPipeCNF object from one read of the configuration file. ReadCnfFile runs
 * first and works on the shared ModelState; the copies that follow take their switches and
 * combination bytes from that state, so they must come after it.
 */
#include "config/cnf_object.h"

#include <string>

#include "config/cnf_file.h"
#include "tarvexpipedb/pipe_types.h"

namespace tarvex {
namespace {

namespace mh = model_header;

void CopySwitches(const CnfOptionValues& options, CPipeCNF& cnf) {
  cnf.SetBothEnd(options.bothEnd);
  cnf.SetMavikPel(options.mavikPel);
  cnf.SetSupportType(options.supportType);
  cnf.SetExpGapInd(options.expGapInd);
  cnf.SetRunCreep(options.runCreep);
  cnf.SetPlatform(options.platform);
  cnf.SetIncludeLogo(options.includeLogo);
  cnf.SetPElongation(options.pElongation);
  cnf.SetOptionPT(options.pThrust);
  cnf.SetBendSchedule(options.bendSchedule == 1 ? 1 : 0);
  cnf.SetReportText(options.reportText);
  cnf.SetLinesPerPage(options.linesPerPage);
}

void CopyCombinations(ModelState& state, CPipeCNF& cnf) {
  uint8_t* header = state.header.modelHeader.data();
  // The direction byte of the model in hand is overwritten with the one in the defaults before it
  // is reported. The other two bytes are reported as the model's own header holds them.
  header[mh::kAnalysisByte851] = state.defaults.modelHeader[mh::kAnalysisByte851];
  cnf.SetSpectrumCombination(header[mh::kAnalysisByte850]);
  cnf.SetDirectionCombination(header[mh::kAnalysisByte851]);
  cnf.SetModeCombination(header[mh::kAnalysisByte936]);
}

}  // namespace

std::unique_ptr<CPipeCNF> MakeCnfObject(const char* fileName, ModelState& state) {
  const std::string name = fileName ? fileName : "";
  CnfFileLines kept = ReadCnfFile(name, state);

  auto cnf = std::make_unique<CPipeCNF>();
  cnf->SetId(TarvexPipeDb::kCnfId);
  // Line numbers in the object start at 0.
  for (std::size_t k = 0; k < kept.lines.size(); ++k) cnf->SetCnfLine(static_cast<int>(k), kept.lines[k].c_str());
  cnf->SetCnfFileName(name.c_str());
  CopySwitches(state.config.options, *cnf);
  CopyCombinations(state, *cnf);
  return cnf;
}

}  // namespace tarvex
