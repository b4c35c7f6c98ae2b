/*
 * Logs the address, then passes it to SDL unless the run is simulated; a failure is logged, not
 * thrown.
 */
#include "engine/host/Browser.h"

#include <SDL.h>

#include "engine/host/Options.h"
#include "engine/io/Log.h"

namespace calm {

void openInBrowser(const std::string& url) {
  Log::info("Opening {}", url);
  if (!options().simulated && SDL_OpenURL(url.c_str()) != 0) Log::error("cannot open {}: {}", url, SDL_GetError());
}

}  // namespace calm
