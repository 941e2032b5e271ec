// pipedb rows MODEL [--csv | --json]: the rows table (table/rows_table.h):
// one line per row in row order with its resolved point, the length of its
// element, its section, material, load case and items, and the totals. The
// model is opened from a private copy; nothing is saved.
#include <iostream>
#include <memory>

#include "commands/command.h"
#include "commands/model_in_hand.h"
#include "commands/options.h"
#include "common/output.h"
#include "table/rows_table_output.h"

namespace pipedb {
namespace {

struct RowsArguments {
  std::string model;
  OpenOptions open;
  bool json = false;
  bool csv = false;
};

}  // namespace

Command AddRowsCommand(CLI::App& root) {
  auto args = std::make_shared<RowsArguments>();
  CLI::App* app = root.add_subcommand(
      "rows", "Show the rows as a table: points as the save resolves them, lengths, sections, loads, items, totals");
  AddModelArgument(*app, "model", args->model, "The model file (.dbs, or a .bak backup) or model document (.json)");
  CLI::Option* json = app->add_flag("--json", args->json, "Write the table as JSON");
  app->add_flag("--csv", args->csv, "Write the rows as CSV (a header line, then one line per row)")->excludes(json);
  AddOpenOptions(*app, args->open);
  return {app, [args] {
            ModelInHand model(args->model, args->open);
            RowsTable table = RowsTableOfModelInHand(model.Inventory());
            if (args->json)
              std::cout << RowsTableJsonText(table);
            else if (args->csv)
              std::cout << RowsTableCsv(table);
            else
              std::cout << RowsTableText(table);
          }};
}

}  // namespace pipedb
