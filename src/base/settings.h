#pragma once

#include <stdexcept>
#include <string>

#include "base/files.h"

namespace plumtail {

// A bad option, setting or data folder. The programs print it as one line and exit with status 2.
class SetupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every value that belongs to a build, as config/settings.json holds them.
struct Settings {
  bool is_release = true;
  // An empty address stands for the local server.
  std::string game_server_release;
  std::string game_server_test;
  std::string resource_server_release;
  std::string resource_server_test;
  std::string client_version;
  int build_number = 0;
  std::string store_android;
  std::string store_ios;
  std::string forum_link;
  bool all_contents_open = false;
  std::string start_language;

  // What the publisher knows the game by. Product ids begin with the package id.
  std::string package_id;
  std::string store_app_id;
  std::string ad_network_app_id;
  std::string default_channel;
  std::string publisher_site;
  // Empty stands for the resource server.
  std::string ads_endpoint;

  // Raw bytes; the file holds them as hexadecimal digits.
  std::string save_key;
  std::string save_vector;
  std::string packet_key_to_server;
  std::string packet_key_to_client;
  // The longest answer of the game server that is read; a longer one is a failed exchange.
  int largest_answer_bytes = 0;

  // Optional, and kept as the file has them: see GlobalConsts.
  std::string shared_aes_key;
  std::string shared_aes_vector;
  std::string shared_key_text;
  std::string shared_key_byte;

  static Path DefaultFile() { return InstallFolder() / "settings.json"; }

  // Throws SetupError, naming the file and the setting.
  static Settings Load(const Path& file = DefaultFile());
};

}  // namespace plumtail
