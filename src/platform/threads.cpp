#include "platform/threads.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace vx {

int currentProcessor() { return sched_getcpu(); }

// From what the main thread may run on, so that a thread kept off one processor after another
// is not narrowed down each time.
void keepOff(int processor) {
  cpu_set_t allowed;
  if (processor < 0 || processor >= CPU_SETSIZE) return;
  if (sched_getaffinity(getpid(), sizeof allowed, &allowed) != 0) return;
  CPU_CLR(processor, &allowed);
  if (CPU_COUNT(&allowed) == 0) return;
  pthread_setaffinity_np(pthread_self(), sizeof allowed, &allowed);
}

}  // namespace vx
