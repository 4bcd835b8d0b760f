// What the main function of every test program does.
#pragma once

namespace vx::test {

// Runs the tests on Qt without a display. GoogleTest has been given the arguments before.
int runTests(int argc, char** argv);

}  // namespace vx::test
