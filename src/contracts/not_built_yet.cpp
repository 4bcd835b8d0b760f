#include "contracts/not_built_yet.h"

#include "contracts/app.h"
#include "contracts/ui.h"

namespace vx {

void notBuiltYet(std::string_view what) { Log().debug("not built yet: " + std::string(what)); }

void notBuiltYet(std::string_view what, App& app) {
  notBuiltYet(what);
  app.get<contracts::Ui>().showNotAvailable();
}

}  // namespace vx
