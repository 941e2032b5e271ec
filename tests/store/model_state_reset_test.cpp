// A reset gives the state of a fresh process whatever the model in hand
// changed: no blocks, the headers and defaults of a new model, no names,
// handles or options, and the fixed unit tables.
#include <gtest/gtest.h>

#include <cstring>

#include "store/header_defaults.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "tarvexpipedb/pipe_units.h"
#include "units/unit_tables.h"

namespace {
using namespace tarvex;

// The fixed table of `system`, filled into buffers of its own.
struct FixedTable {
  explicit FixedTable(int system) {
    for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i) units.entries[i].label = labels[i];
    FillUnitSystem(units, system);
  }
  char labels[TARVEX_UNIT_ENTRIES][TARVEX_UNIT_LABEL_SIZE] = {};
  UNITS units{};
};

UNITS& Table(int system) {
  return *CPipeGlobalUnits::GetSingleton().GetGlobalUnits(static_cast<TarvexPipeDb::TarvexPipeUnits>(system));
}

// A model in hand that changed every part of the state, the defaults and
// the unit tables included.
void ChangeEverything() {
  ModelState& s = State();
  for (int b : {1, 2, 7, kMaxBlocks}) s.blocks[b] = std::make_unique<RecordBlock>();
  s.header.modelHeader[5] = 0x55;
  s.header.rowIndexTable[kMaxRows] = 9;
  s.defaults.auxiliaryBlock[3] = 0x66;
  s.defaults.rowIndexTable[1] = 4;
  s.modelName = "pump";
  s.modelBasePath = "/models/pump";
  s.lastTimeStamp[0] = '1';
  s.modelDatabase = 3;
  s.keyedData.emplace("Tubrix.Report.AltStress", std::string("1"));
  s.expectedSave = {"/models/pump.dbs", true, 7};
  s.thermalCaseFlags[2] = 1;
  s.config.companyName = "Company";
  s.library.fileName = "pipes.lib";
  for (int system = TarvexPipeDb::English; system <= TarvexPipeDb::Custom; ++system) {
    Table(system).entries[3].factor = 99.0f;
    std::memcpy(Table(system).entries[4].label, "changed", 8);
  }
  SelectUnitTables(TarvexPipeDb::Metric, TarvexPipeDb::SI);
}

void ExpectFreshState() {
  ModelState& s = State();
  for (int b = 0; b <= kMaxBlocks; ++b) EXPECT_FALSE(s.blocks[b]) << "block " << b;
  HeaderBlocks fresh;
  FillHeaderDefaults(fresh);
  for (const HeaderBlocks* blocks : {&s.header, &s.defaults}) {
    EXPECT_EQ(blocks->modelHeader, fresh.modelHeader);
    EXPECT_EQ(blocks->rowIndexHeader, fresh.rowIndexHeader);
    EXPECT_EQ(blocks->rowIndexTable, fresh.rowIndexTable);
    EXPECT_EQ(blocks->auxiliaryBlock, fresh.auxiliaryBlock);
  }
  EXPECT_EQ(RecordCount(), 0);
  EXPECT_EQ(s.modelName, "");
  EXPECT_EQ(s.modelBasePath, "");
  EXPECT_EQ(s.lastTimeStamp[0], '\0');
  EXPECT_EQ(s.modelDatabase, -1);
  EXPECT_TRUE(s.keyedData.empty());
  EXPECT_EQ(s.expectedSave.file, "");
  EXPECT_EQ(s.thermalCaseFlags[2], 0);
  EXPECT_EQ(s.config.companyName, "");
  EXPECT_EQ(s.library.fileName, "");
  EXPECT_EQ(s.inputUnits, nullptr);
  EXPECT_EQ(s.outputUnits, nullptr);
  for (int system = TarvexPipeDb::English; system <= TarvexPipeDb::Custom; ++system) {
    const FixedTable fixed(system);
    for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i) {
      EXPECT_STREQ(Table(system).entries[i].label, fixed.units.entries[i].label) << system << " " << i;
      EXPECT_EQ(Table(system).entries[i].factor, fixed.units.entries[i].factor) << system << " " << i;
    }
  }
}

// Twice: the second reset starts from what the first made and must not
// find the defaults it copies changed by the first model.
TEST(ModelStateReset, GivesAFreshProcessStateEveryTime) {
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ChangeEverything();
    ResetState();
    ExpectFreshState();
  }
}

}  // namespace
