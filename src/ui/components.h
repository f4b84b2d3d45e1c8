/*
 * Declares the call that registers the interface's components with a Layouts.
 */
#pragma once

namespace plumtail {

class Layouts;

void RegisterUiComponents(Layouts& layouts);

}  // namespace plumtail
