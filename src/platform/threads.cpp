#include "platform/threads.h"

#include <utility>

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace vx {

int currentProcessor() { return sched_getcpu(); }

// From what the main thread may run on, so that a thread kept off one processor after another
// is not narrowed down each time. A thread told the same again is left where it is: moving it at
// every task cost a room's picture workers 15% of its frame.
void keepOff(int processor) {
  thread_local int keptOff = -1;
  if (processor < 0 || processor >= CPU_SETSIZE) return;
  if (std::exchange(keptOff, processor) == processor) return;
  cpu_set_t allowed;
  if (sched_getaffinity(getpid(), sizeof allowed, &allowed) != 0) return;
  CPU_CLR(processor, &allowed);
  if (CPU_COUNT(&allowed) == 0) return;
  pthread_setaffinity_np(pthread_self(), sizeof allowed, &allowed);
}

}  // namespace vx
