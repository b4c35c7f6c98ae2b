#pragma once

#include <string>

/// Where the game's servers are: settings, scheme included, empty as shipped. A request to a server that is not set
/// fails at once, and nothing leaves the machine.
namespace calm::Servers {

inline std::string analyticsUrl;
/// Content packages.
inline std::string contentUrl;
/// The privacy pictures.
inline std::string fileUrl;
/// The suggestion form.
inline std::string suggestionUrl;

/// Joins with exactly one slash; empty when the server is not set.
std::string address(const std::string& server, const std::string& path);

}  // namespace calm::Servers
