#pragma once
// The options that several commands share, set up in one place so that
// their names, help texts and checks are the same everywhere.
#include <string>

#include <CLI/CLI.hpp>

#include "common/model_session.h"

namespace pipedb {

// Checks that an argument is a whole number from `low` to `high`, saying
// "not a number" or naming the range otherwise.
CLI::Validator WholeNumberIn(int low, int high);

void AddCnfOption(CLI::App& app, std::string& cnf);
void AddOpenAnywayFlag(CLI::App& app, bool& openAnyway);
// --lib FILE: the pipe library (the one shipped with pipedb otherwise).
void AddLibOption(CLI::App& app, std::string& lib);
// --cnf, --lib and --open-anyway.
void AddOpenOptions(CLI::App& app, OpenOptions& options);
void AddJsonFlag(CLI::App& app, bool& json);
void AddForceFlag(CLI::App& app, bool& force);
// --units english|metric|si (any case): the unit system 1, 2 or 3.
void AddUnitsOption(CLI::App& app, int& system, const std::string& help);
// A model file that exists (checked when the command runs, so that a
// missing file is a failure of the work, not of the usage).
CLI::Option* AddModelArgument(CLI::App& app, const char* name, std::string& path, const char* help);
// A model file to be written: its name must end in ".dbs", as the writer
// always writes that extension.
CLI::Option* AddNewModelArgument(CLI::App& app, const char* name, std::string& path, const char* help);
// A file to be written that is a model (".dbs") or a model document (".json").
CLI::Option* AddNewModelOrDocumentArgument(CLI::App& app, const char* name, std::string& path, const char* help);

// A model document (see model_document.h) is a file whose name ends in ".json".
inline constexpr char kDocumentExtension[] = ".json";
bool IsDocumentName(const std::string& path);

}  // namespace pipedb
