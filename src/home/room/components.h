/*
 * Declares the call that registers the room's components with the layouts.
 */
#pragma once

namespace plumtail {

class Layouts;

void RegisterRoomComponents(Layouts& layouts);

}  // namespace plumtail
