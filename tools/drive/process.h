#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace plumtail {

// Runs `body` in a new process and waits for it, or kills it once `kill_after` has passed. Answers
// its exit status, or 128 plus the signal that ended it. The calling process must have no other
// threads, so it cannot hold a game itself.
int RunInNewProcess(const std::function<int()>& body,
                    std::optional<std::chrono::milliseconds> kill_after = std::nullopt);

// Ends this process as a power cut would: nothing is told, saved or closed.
[[noreturn]] void DieSuddenly();

}  // namespace plumtail
