#pragma once

#include <string>
#include <string_view>

#include "core/player/room_item.h"
#include "engine/geometry.h"

// How the item windows and their rows show things. Each function fills the nodes of one kit in
// layouts/home/item_kit.xml, which it finds below the node that it is given.
namespace plumtail {

class Node;

// "none", "heart" or "cash".
std::string_view CurrencyOf(RoomItemPriceType type);

// How many lie in storage. Only these can be sold, traded or built with.
int UnplacedCount(const RoomItemInfo& info);

// "Owned: 3"
std::string OwnedText(int count);
// "3/5", worded by whether that is enough.
std::string HaveAndNeedText(int owned, int needed);

// Gives the image of that name a sprite of the icon bundle.
void ShowItemIcon(const Node& root, std::string_view image, std::string_view icon);

// <piece-summary>: the icon, the rare mark, the name and the footprint.
void ShowPieceSummary(const Node& root, const RoomItemInfo& info);

// <piece-picture>: the piece itself, magnified as far as its frame allows.
void ShowPiecePicture(const Node& root, const RoomItemInfo& info, float magnification = 1.5f);
// The same, at just that magnification, whatever its frame. Answers the size of what shows.
Vec2 ShowPieceMagnified(const Node& root, const RoomItemInfo& info, float magnification);

// <piece-portrait>: the picture with the rare mark, the comfort and the footprint.
void ShowPiecePortrait(const Node& root, const RoomItemInfo& info);

}  // namespace plumtail
