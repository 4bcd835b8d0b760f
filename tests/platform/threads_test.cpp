#include "platform/threads.h"

#include <future>

#include <gmock/gmock.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace vx::test {
namespace {

cpu_set_t ownProcessors() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  pthread_getaffinity_np(pthread_self(), sizeof allowed, &allowed);
  return allowed;
}

cpu_set_t mainProcessors() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  sched_getaffinity(getpid(), sizeof allowed, &allowed);
  return allowed;
}

TEST(ThreadsTest, AThreadStartedAsideRunsAnywhereButOnItsMakersProcessor) {
  const cpu_set_t all = mainProcessors();
  if (CPU_COUNT(&all) < 2) GTEST_SKIP() << "one processor only";
  int first = -1;
  int second = -1;
  for (int processor = 0; processor < CPU_SETSIZE && second < 0; ++processor) {
    if (CPU_ISSET(processor, &all)) (first < 0 ? first : second) = processor;
  }
  // The maker is held on one processor, so that it is there when the thread is started.
  const cpu_set_t aside = std::async(std::launch::async, [&] {
                            cpu_set_t one;
                            CPU_ZERO(&one);
                            CPU_SET(second, &one);
                            pthread_setaffinity_np(pthread_self(), sizeof one, &one);
                            return startAside(ownProcessors).get();
                          }).get();
  EXPECT_FALSE(CPU_ISSET(second, &aside));
  EXPECT_EQ(CPU_COUNT(&aside), CPU_COUNT(&all) - 1);

  // Kept off one processor after another, a thread is kept off the last one only.
  const cpu_set_t last = std::async(std::launch::async, [&] {
                           keepOff(first);
                           keepOff(second);
                           return ownProcessors();
                         }).get();
  EXPECT_TRUE(CPU_ISSET(first, &last));
  EXPECT_FALSE(CPU_ISSET(second, &last));
}

TEST(ThreadsTest, WhereTheMainThreadHasOneProcessorTheThreadRunsThereToo) {
  const cpu_set_t all = mainProcessors();
  const int processor = currentProcessor();
  if (processor < 0) GTEST_SKIP() << "the processor cannot be told";
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(processor, &one);
  ASSERT_EQ(sched_setaffinity(getpid(), sizeof one, &one), 0);
  const cpu_set_t aside = startAside(ownProcessors).get();
  sched_setaffinity(getpid(), sizeof all, &all);
  EXPECT_TRUE(CPU_EQUAL(&aside, &one));
}

}  // namespace
}  // namespace vx::test
