/*
 * Declares the one call that registers the collection's components.
 */
#pragma once

namespace plumtail {

class Layouts;

void RegisterCollectionComponents(Layouts& layouts);

}  // namespace plumtail
