// Whole-file reading and writing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

std::optional<std::string> readFile(const std::filesystem::path& path);

// Either the whole file appears or it throws.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace server
