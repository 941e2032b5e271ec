#pragma once
// A PCF converted by the pipedb binary into a model in a temporary folder,
// and the model as `pipedb rows --json` and `pipedb lint --json` show it:
// the rows with their points as the save resolves them, sections, bends
// and items, and the engineering findings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "pipedb/run_pipedb.h"
#include "support/temp_folder.h"

namespace pipedb::test {

struct ConvertedPcf {
  RunResult run;                    // of the convert
  nlohmann::json rows;              // "rows" of `pipedb rows --json`
  std::vector<std::string> findings;  // lint codes
  std::filesystem::path model;
};

// Writes `text` as "line.pcf" in `folder` and converts it with `options`
// into "line.dbs" (or the output named); rows and findings only when the
// convert succeeded.
inline ConvertedPcf ConvertPcf(const tarvex::testing::TempFolder& folder, const std::string& text,
                               const std::vector<std::string>& options = {}, const std::string& out = "line.dbs") {
  std::filesystem::path pcf = folder / "line.pcf";
  tarvex::testing::WriteFile(pcf, text);
  ConvertedPcf converted;
  converted.model = folder / out;
  std::vector<std::string> args = {"convert", pcf.string(), converted.model.string()};
  args.insert(args.end(), options.begin(), options.end());
  converted.run = RunPipedb(args);
  if (converted.run.status != 0 || converted.model.extension() != ".dbs") return converted;
  RunResult rows = RunPipedb({"rows", "--json", converted.model.string()});
  EXPECT_EQ(rows.status, 0) << rows.err;
  if (rows.status == 0) converted.rows = nlohmann::json::parse(rows.out)["rows"];
  RunResult lint = RunPipedb({"lint", "--json", converted.model.string()});
  if (!lint.out.empty()) {
    nlohmann::json findings = nlohmann::json::parse(lint.out);
    for (const nlohmann::json& finding : findings["models"][0]["findings"]) converted.findings.push_back(finding["code"]);
  }
  return converted;
}

// LF lines joined, for PCF texts written in tests.
inline std::string Lines(const std::vector<std::string>& lines, const std::string& end = "\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

}  // namespace pipedb::test
