#pragma once

namespace plumtail {

class Layouts;

// Lets layouts name the start-up scenes, and the account, options and notice screens.
void RegisterAppComponents(Layouts& layouts);

}  // namespace plumtail
