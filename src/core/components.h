#pragma once

namespace plumtail {

class Layouts;

// Lets layouts name core's components, and ask for the game's texts and icons. The clock and the
// sound are not among the components: each makes its own node when it is first used.
void RegisterCoreComponents(Layouts& layouts);

}  // namespace plumtail
