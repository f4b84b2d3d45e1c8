#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plumtail {

// Every test runs under a watch on the log: an error that it did not expect fails it.

// Excuses the errors that contain this text, and fails the test if none is logged by its end.
void ExpectLoggedError(std::string text);

// Every line logged since the test began, at any level.
std::vector<std::string> LoggedLines();
bool WasLogged(std::string_view text);

// Called once, by main.
void InstallLogWatch();

}  // namespace plumtail
