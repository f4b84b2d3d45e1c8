#pragma once

#include <string>
#include <string_view>

namespace plumtail {

// A file under "assets/" in the application package. Throws BridgeError when there is none.
std::string ReadPackageFile(std::string_view name);

}  // namespace plumtail
