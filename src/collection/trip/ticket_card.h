/*
 * Puts a ticket's icon, name and description into a window, which must contain the three nodes
 * looked up here; the caller has already chosen the icon.
 */
#pragma once

#include "core/data/row.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace plumtail {

// Fills the window's <ticket-card>.
inline void ShowTicketCard(const Node& window, SpritePtr icon, const Row& ticket) {
  window.Find<Image>("ticketIcon")->SetSprite(std::move(icon));
  window.Find<Label>("ticketName")->SetText(ticket["name"]);
  window.Find<Label>("ticketDescript")->SetText(ticket.Lines("text"));
}

}  // namespace plumtail
