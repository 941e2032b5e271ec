#pragma once
// Whether `pipedb check` finds a saved model sound: a model that the library
// saved must always be. Every test that saves a model can assert it:
//   EXPECT_TRUE(tarvex::testing::IsSoundModel(path));
#include <gtest/gtest.h>

#include <filesystem>

#include "pipedb/run_pipedb.h"

namespace tarvex::testing {

inline ::testing::AssertionResult IsSoundModel(const std::filesystem::path& model) {
  const pipedb::test::RunResult run = pipedb::test::RunPipedb({"check", model.string()});
  if (run.status == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pipedb check " << model.string() << " (exit status " << run.status
                                       << "):\n"
                                       << run.out << run.err;
}

}  // namespace tarvex::testing
