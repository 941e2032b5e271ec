#pragma once
// The rows table as `pipedb rows` shows it: lined-up text with a footer of
// totals, CSV (the rows alone, one line each, for a spreadsheet) and JSON
// (doc/pipedb.md lists its members).
#include <string>

#include "document/document_json.h"
#include "table/rows_table.h"

namespace pipedb {

// {"units": {...}, "rows": [...], "totals": {...}}; texts in UTF-8.
DocumentJson RowsTableJson(const RowsTable& table);
// The same as text, one row a line (what `pipedb rows --json` prints).
std::string RowsTableJsonText(const RowsTable& table);
std::string RowsTableText(const RowsTable& table);
std::string RowsTableCsv(const RowsTable& table);

// A number with `decimals` decimals, whatever the process's locale.
std::string FixedDecimals(double value, int decimals);

}  // namespace pipedb
