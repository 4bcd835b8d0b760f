// Threads that the launch starts beside the main thread, which is busy from the start to the first
// frame. Left to itself the scheduler often puts a new thread on its maker's processor, where the
// two take turns: a thread that only spins made Qt's start 40% slower. These keep off it.
#pragma once

#include <future>
#include <type_traits>
#include <utility>

namespace vx {

// The processor that the calling thread runs on now, or -1 where that cannot be told.
int currentProcessor();

// Lets the calling thread run where the main thread may, except on that processor, if that
// leaves any. Cheap when the thread was last kept off the same one.
void keepOff(int processor);

// Runs that at once on a thread of its own, kept off the caller's processor.
template <class Work>
std::future<std::invoke_result_t<Work>> startAside(Work work) {
  return std::async(std::launch::async,
                    [processor = currentProcessor(), work = std::move(work)]() mutable {
                      keepOff(processor);
                      return work();
                    });
}

}  // namespace vx
