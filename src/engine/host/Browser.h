#pragma once

#include <string>

namespace calm {

/// Hands an address to the desktop's browser. Under the driver it only logs "Opening <url>".
void openInBrowser(const std::string& url);

}  // namespace calm
