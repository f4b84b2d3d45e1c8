#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "engine/os/reachability.h"

namespace plumtail {

enum class HostPlatform { MacEditor = 0, Desktop = 1, WindowsEditor = 7, IPhone = 8, Android = 11 };

// What the publisher's layer believes that it runs on. The stand-ins of device/ play an Android
// phone, and only there do purchases and ads go through the bridge.
struct Host {
  static inline HostPlatform platform = HostPlatform::Android;
  static inline bool is_editor = false;
  static bool IsOnline() { return Reachability::IsReachable(); }
  // The ZIP archive that stands for the installed application.
  static inline Path package_file = InstallFolder() / "package.zip";

  static bool IsAndroidDevice() { return platform == HostPlatform::Android && !is_editor; }
  static bool IsPhone() {
    return !is_editor && (platform == HostPlatform::Android || platform == HostPlatform::IPhone);
  }
  static bool IsLandscape();
  // A phone turns its screen upright. A desktop window has no orientation, so here it does
  // nothing.
  static void SetPortrait() {}

  // A built-in text from content/publisher/resources/.
  static std::optional<std::string> ReadResource(std::string_view name);
};

}  // namespace plumtail
