#pragma once

namespace plumtail {

class Layouts;

// Lets layouts name the components of the purchases, the ads and the publisher's layer.
void RegisterSdkComponents(Layouts& layouts);

}  // namespace plumtail
