#pragma once

namespace plumtail {

class Layouts;

// Makes the gateway and the Ajax components available to layouts.
void RegisterNetComponents(Layouts& layouts);

}  // namespace plumtail
