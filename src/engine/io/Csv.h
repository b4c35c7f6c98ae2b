#pragma once

#include "engine/io/Json.h"

namespace calm::Csv {

using Row = std::vector<std::string>;

/// Cells may be quoted, with "" for a quote, and then hold commas and line breaks. Empty lines and a byte order mark
/// are skipped. Throws DataError when a quote is never closed.
std::vector<Row> parse(std::string_view text);

}  // namespace calm::Csv
