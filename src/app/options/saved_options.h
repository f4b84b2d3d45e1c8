#pragma once

#include <string>

// The player's choices, which MainSystem holds while the game runs, in the save store.
namespace plumtail {

// A value that is missing or does not parse gets its default.
void LoadOptions();
void SaveOptions();

// Empty when the player has not chosen one.
std::string SavedLanguage();
// Switches to the language, and saves it.
void UseLanguage(const std::string& language);
bool HasLanguageChoice();

// Unless it is the current language: uses it, tells the player, and then restarts the game.
void ChangeLanguage(const std::string& language);

}  // namespace plumtail
