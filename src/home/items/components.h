/*
 * Declares the entry point that registers the item components.
 */
#pragma once

namespace plumtail {

class Layouts;

void RegisterItemComponents(Layouts& layouts);

}  // namespace plumtail
