#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

// Naming the player's cat, in a new game or later from the profile.
namespace plumtail {

// Answers whether the player confirmed, and what was typed.
void AskForNickname(Callback<bool, std::string> done);

// True for a name that may be used. Otherwise a dialog says what is wrong with it.
bool AcceptNicknameOrTell(std::string_view nickname);

// The name as it is to stand in any text that shows, whether alone or in a sentence: as typed,
// whatever marks it holds, where a label would read some of them as colour markup.
std::string ShownNickname();

}  // namespace plumtail
