#pragma once

#include <string>
#include <string_view>

#include "core/data/lookups.h"
#include "engine/scene/component.h"

// The things that nearly every screen has to say.
namespace plumtail {

inline constexpr TextId kServerFailed{"request_1"};
inline constexpr TextId kRequestFailed{"request_2"};

// The sound "alert", and the text in a message dialog.
void ShowAlert(TextId text = kRequestFailed, Callback<> done = {});

// What a copy button does: the sound "touch", the clipboard, and a message that says so.
void CopyAndTell(const std::string& text);

// Says that the player is short of "heart" or "cash", and on a yes opens the store on that tab.
// Any other currency has no tab, and nothing is offered.
void OfferStore(std::string_view currency);

// True when the player can pay. Otherwise it offers the store.
bool CanPayOrOfferStore(std::string_view currency, int price);

// Hides the cover and starts again from the update scene, which loads everything anew. It is the
// way out when the client and the server may no longer agree.
void RestartClient();

}  // namespace plumtail
