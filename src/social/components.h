/*
 * Declares the one entry point that registers the social components with a Layouts object.
 */
#pragma once

namespace plumtail {

class Layouts;

void RegisterSocialComponents(Layouts& layouts);

}  // namespace plumtail
