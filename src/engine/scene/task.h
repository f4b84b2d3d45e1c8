#pragma once

#include <memory>

namespace plumtail {

// Work that goes on over frames and belongs to a component: a routine, a delayed call or a tween.
class Task {
 public:
  virtual ~Task() = default;

  bool IsRunning() const { return running_; }
  void Stop() { running_ = false; }

  // Runs once a frame, from the frame after the one that started the task.
  virtual void Step() = 0;

 private:
  bool running_ = true;
};

// Lets a task be stopped early. Dropping the handle leaves it running.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool IsRunning() const {
    const auto task = task_.lock();
    return task && task->IsRunning();
  }
  void Stop() const {
    if (const auto task = task_.lock()) task->Stop();
  }

 private:
  std::weak_ptr<Task> task_;
};

}  // namespace plumtail
