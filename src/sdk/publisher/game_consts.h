#pragma once

#include <string>

// The application's identity, and its pages in the stores.
namespace plumtail::GameConsts {

const std::string& BUNDLE_ID();
std::string GAME_INFO_URL();
std::string GAME_REVIEW_URL();

}  // namespace plumtail::GameConsts
