/*
 * Runs coroutines as tasks. Each co_await stores a condition in the runner, whose Step() resumes
 * the coroutine once that holds. The runner owns the coroutine frame, and the promise inside
 * points back at it.
 */
#include "engine/scene/routine.h"

#include "engine/clock.h"
#include "engine/scene/component.h"

namespace plumtail {
namespace {

// Sums of frame times fall a hair short of round numbers.
constexpr double kSlack = 1e-5;

}  // namespace

class Routine::Promise::Runner final : public Task {
 public:
  explicit Runner(std::coroutine_handle<> coroutine) : coroutine_(coroutine) {}
  ~Runner() override { coroutine_.destroy(); }

  void Step() override {
    if (is_wait_over()) coroutine_.resume();
  }

  std::function<bool()> is_wait_over;

 private:
  std::coroutine_handle<> coroutine_;
};

Routine Routine::Promise::get_return_object() {
  const auto runner = std::make_shared<Runner>(std::coroutine_handle<Promise>::from_promise(*this));
  runner_ = runner.get();
  owner_.AdoptRoutine(runner);
  return Routine(runner);
}

std::suspend_always Routine::Promise::final_suspend() noexcept {
  // Suspending here leaves the frame for ~Runner() to destroy; running off the end would free it
  // twice.
  runner_->Stop();
  return {};
}

void Routine::Promise::unhandled_exception() {
  // Rethrows the exception being handled, so that Safely() meets it.
  owner_.Safely([] { throw; });
}

std::suspend_always Routine::Promise::await_transform(Wait wait) {
  runner_->is_wait_over = std::move(wait.is_over_);
  return {};
}

std::suspend_always Routine::Promise::await_transform(const Routine& other) {
  // Even a finished routine costs a wait until the next step.
  return await_transform(Until([other] { return !other.IsRunning(); }));
}

Wait NextFrame() {
  return Until([] { return true; });
}

Wait Seconds(double seconds) {
  // At 10 s, a wait of 0.5 is due at 10.49999.
  const double due = Clock::Get().GameSeconds() + seconds - kSlack;
  return Until([due] { return Clock::Get().GameSeconds() >= due; });
}

Wait RealSeconds(double seconds) {
  const double due = Clock::Get().RealSeconds() + seconds - kSlack;
  return Until([due] { return Clock::Get().RealSeconds() >= due; });
}

}  // namespace plumtail
