/*
 * Parses CSV text by consuming a view from the front, cell by cell and row by row.
 */
#include "engine/io/Csv.h"

namespace calm {
namespace {

bool skip(std::string_view& rest, std::string_view prefix) {
  if (!rest.starts_with(prefix)) return false;
  rest.remove_prefix(prefix.size());
  return true;
}

std::string_view takeUntil(std::string_view& rest, std::string_view stops) {
  const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
  rest.remove_prefix(taken.size());
  return taken;
}

std::string takeCell(std::string_view& rest) {
  std::string cell;
  // A doubled quote closes one quoted stretch and opens the next: after "a""b" the cell holds a"b.
  while (skip(rest, "\"")) {
    cell += takeUntil(rest, "\"");
    if (!skip(rest, "\"")) throw DataError("CSV: a quote is never closed");
    if (rest.starts_with('"')) cell += '"';
  }
  return cell += takeUntil(rest, ",\r\n");
}

}  // namespace

std::vector<Csv::Row> Csv::parse(std::string_view text) {
  skip(text, "\xEF\xBB\xBF");
  std::vector<Row> rows;
  while (!text.empty()) {
    if (skip(text, "\r") || skip(text, "\n")) continue;
    Row& row = rows.emplace_back();
    // A comma promises another cell, even at the end of the text, so "a," gives two cells, the
    // second empty.
    do {
      row.push_back(takeCell(text));
    } while (skip(text, ","));
  }
  return rows;
}

}  // namespace calm
