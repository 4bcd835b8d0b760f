#include <exception>
#include <iostream>

#include "contracts/app.h"
#include "main/command_line.h"
#include "main/start.h"
#include "platform/qt/desktop.h"

#ifdef __SANITIZE_ADDRESS__
// The web engine deletes one of its own objects as another type whenever a page closes.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
#endif

int main(int argc, char** argv) {
  using namespace vx;
  constexpr int kBadUsage = 2;

  const CommandLine line = CommandLine::parse({argv + 1, argv + argc});
  if (line.help) {
    std::cout << CommandLine::usage();
    return 0;
  }
  if (!line.error.empty()) {
    std::cerr << "voxiro: " << line.error << " (see --help)\n";
    return kBadUsage;
  }

  try {
    qt::Desktop desktop(line.desktop);
    App app(desktop.backend(),
            Vxconfig::forServer(line.serverUrl.empty() ? Vxconfig::kLocalServer : line.serverUrl));
    startApp(app, line.link);
    desktop.run(app);
  } catch (const std::exception& error) {
    std::cerr << "voxiro: " << error.what() << '\n';
    return 1;
  }
}
