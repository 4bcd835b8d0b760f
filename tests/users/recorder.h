// A page that keeps the params that it was entered with, and has the usual way back.
#pragma once

#include <string>
#include <vector>

#include "core/scene_library.h"

namespace vx::test {

struct Recorder : Scene {
  Recorder(App& app, std::string page, std::vector<Json>& entries)
      : app(app), page(std::move(page)), entries(entries) {}
  void enterScene(const Json& params) override {
    entries.push_back(params);
    app.get<core::SceneLibrary>().enterPage(visit(), {page});
  }
  App& app;
  std::string page;
  std::vector<Json>& entries;
};

}  // namespace vx::test
