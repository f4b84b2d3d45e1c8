/*
 * Declares the one call that registers the carpenter's components.
 */
#pragma once

namespace plumtail {

class Layouts;

void RegisterCarpenterComponents(Layouts& layouts);

}  // namespace plumtail
