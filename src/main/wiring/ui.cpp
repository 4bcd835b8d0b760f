#include "main/wiring.h"
#include "ui/ui_services.h"

namespace vx {

void wireUi(App& app) { app.provide<contracts::Ui, ui::UiServices>(); }

}  // namespace vx
