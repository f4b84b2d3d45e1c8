#pragma once

#include <string>

// The application's identity, and its pages in the stores.
namespace plumtail::GameConsts {

inline constexpr char kDisplayName[] = "Plumtail";

const std::string& BUNDLE_ID();
const std::string& StoreAppId();
const std::string& AdNetworkAppId();
std::string GAME_INFO_URL();
std::string GAME_REVIEW_URL();

}  // namespace plumtail::GameConsts
