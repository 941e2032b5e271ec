#pragma once
// The process-wide values of the configuration file's options. The library
// reads only a few of them (the CPipeCNF switches, the alternate-stress
// switch of new models); the rest are kept for the host and the product's
// other programs. Every read of the configuration file starts from these
// defaults.
#include <cstdint>
#include <string>

namespace tarvex {

struct CnfOptionValues {
  // Handed to the configuration library as one block (see SetCnf).
  int32_t altStress318 = 0;
  int32_t bothEnd = 0;
  int32_t mavikPel = 0;
  int32_t pElongation = 0;
  int32_t pThrust = 0;
  int32_t supportType = 0;
  int32_t expGapInd = 0;
  int32_t runCreep = 0;
  int32_t includeLogo = 0;
  int32_t platform = 0;

  int32_t reportText = 1;
  int32_t linesPerPage = 76;
  int32_t bendSchedule = 0;
  int32_t ambientGiven = 0;  // an ambient temperature came before a unit option

  int32_t activep = 0;
  int32_t addDiff = 0;
  int32_t backup = 0;
  int32_t bourdon = 0;
  int32_t bendSameId = 0;
  int32_t caseN411 = 0;
  int32_t graphics = 0;
  int32_t castIronPipe = 0;
  int32_t ftdis = 0;
  int32_t ftlbs = 0;
  int32_t frpFf = 0;
  float frpSif = 0;
  float frpBsif = 0;
  float frpTsif = 0;
  float frpFsif = 0;
  int32_t frictionLock = 0;
  int32_t hotmodu = 0;
  int32_t hiPressure = 0;
  int32_t hangerLength = 0;
  int32_t hestrow = 0;
  int32_t internal = 0;
  int32_t lBeg = 0;
  int32_t lEnd = 0;
  int32_t lTot = 0;
  int32_t lAdv = 0;
  int32_t lockOneway = 0;
  int32_t laserJet = 0;
  int32_t loadTruncate = 0;
  float millTolerance = 0;
  int32_t millToleranceGiven = 0;
  int32_t maxError = 0;
  int32_t maxWarning = 0;
  int32_t mtot = 0;
  int32_t modal = 0;
  int32_t nominalk = 0;
  int32_t noFriction = 0;
  int32_t noPullDown = 0;
  int32_t occCombineMethod = 0;
  float occGapTol = 0;
  int32_t occGapDep = 0;
  int32_t occGapInd = 0;
  int32_t printer = 0;
  int32_t prtStrCut = 0;
  int32_t quorvel = 0;
  int32_t rotateFace = 0;
  int32_t restart = 0;
  int32_t saveRun = 0;
  int32_t ssLocal = 0;
  int32_t spectrumInterpolation = 0;
  int32_t strRatio = 0;
  int32_t timePeak = 0;
  int32_t thickWall = 0;
};

// What the last read of the configuration file left for the rest of the
// library: its option values and the company name (empty when none).
struct ConfigState {
  CnfOptionValues options;
  std::string companyName;
};

}  // namespace tarvex
