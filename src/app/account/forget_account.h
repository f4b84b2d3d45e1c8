#pragma once

namespace plumtail {

// Leaves the device as a new installation, but for its downloads. The game must restart after it.
void ForgetAccount();

}  // namespace plumtail
