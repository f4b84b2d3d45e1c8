#pragma once

#include <string>
#include <vector>

#include "engine/service.h"

namespace plumtail {

// What the game asks of the desktop around it. Under test nothing leaves the process: the
// clipboard is private, and programs are only noted in `started`.
class Desktop : public Service<Desktop> {
 public:
  explicit Desktop(bool is_real);

  // The desktop's language, as base/device_languages.h names it.
  std::string language = "English";

  // Whether the environment names a desktop to show windows on, and no driver that shows nothing is
  // asked for.
  static bool IsNamed();
  // Shows the line in a message box, and waits until the player closes it. False where no box can
  // be shown.
  static bool ShowError(const std::string& line);

  // "Linux 6.1" and "x86_64".
  static std::string SystemName();
  static std::string Model();

  std::string Clipboard() const;
  void SetClipboard(const std::string& text);

  // Hands an http, https or mailto link to the desktop; false for any other.
  bool OpenLink(const std::string& link);

  // Starts a program from the PATH, never through a shell, and does not wait for it.
  void StartProgram(const std::vector<std::string>& command);
  std::vector<std::vector<std::string>> started;

 private:
  bool is_real_;
  std::string clipboard_;
};

}  // namespace plumtail
