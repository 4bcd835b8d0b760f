// Whole-file reading and writing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

std::optional<std::string> readFile(const std::filesystem::path& path);

// Either the whole file appears, readable by its owner alone, or it throws.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// Makes the folder if need be, and leaves it and all within it to the owner alone (folders 0700,
// files 0600), as a folder of an older version may not have been. Gives back the folder.
const std::filesystem::path& makePrivate(const std::filesystem::path& folder);

}  // namespace server
