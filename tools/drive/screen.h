#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

// Looking at the scene as a player does.
namespace plumtail::screen {

// The nodes that are active and neither transparent nor scaled to nothing, uppermost first. They
// may still be covered, or scrolled out of view.
std::vector<Ref<Node>> VisibleNodes();

// The visible nodes of that name or path, uppermost first.
std::vector<Ref<Node>> Matches(std::string_view path);

// What the visible texts at and below the node say, one to a line.
std::string TextOf(const Node& node);

// A point at which a tap reaches the node; none when it is covered or out of view.
std::optional<Vec2> TapPoint(const Node& node);

// The paths and words of the visible texts that do not fit their boxes.
std::vector<std::string> OverflowingTexts();

// The paths of the visible images that show no sprite, whose picture is missing.
std::vector<std::string> EmptyImages();

// The named visible nodes, with their texts and places.
std::string Tree();

}  // namespace plumtail::screen
