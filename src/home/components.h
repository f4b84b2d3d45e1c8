/*
 * Declares the entry point that registers the home scene's components.
 */
#pragma once

namespace plumtail {

class Layouts;

void RegisterHomeComponents(Layouts& layouts);

}  // namespace plumtail
