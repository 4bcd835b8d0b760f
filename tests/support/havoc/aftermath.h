// What must hold after any mistreatment.
#pragma once

#include "support/test_app.h"

namespace vx::test {

// Leaves whatever is on screen by the back key, the buttons and pictures that close things, and yes
// or no to a question such as "leave?", as a user would. Prints each step. Succeeds once home
// answers to the finger with nothing left over: no cover, back entry, hold or recording. After a
// logout the first-run page stands for home.
testing::AssertionResult findsTheWayHome(TestApp& phone);

// No file has appeared outside the data folder, and no local address went to a browser.
testing::AssertionResult keptToItsFolder(TestApp& phone);

}  // namespace vx::test
