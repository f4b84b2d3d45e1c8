#include "device/package_files.h"

#include "base/files.h"
#include "base/format.h"
#include "base/formats/zip.h"
#include "engine/os/bridge.h"

namespace plumtail {

std::string ReadPackageFile(std::string_view name) {
  const std::string path = std::string("assets/").append(name);
  try {
    for (ZipEntry& entry : ReadZip(ReadFile(InstallFolder() / "package.zip").value_or(""))) {
      if (entry.name == path) return std::move(entry.bytes);
    }
  } catch (const FormatError& error) {
    throw BridgeError(error.what());
  }
  throw BridgeError("The package has no " + path);
}

}  // namespace plumtail
