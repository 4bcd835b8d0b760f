// The frame of the few pages that the app opens in a web view or in the browser.
#pragma once

#include <string>
#include <string_view>

#include "server/http/api.h"

namespace server {

std::string escapeHtml(std::string_view text);

// These three escape their arguments.
std::string paragraph(std::string_view text);
std::string footnote(std::string_view text);
enum class Emphasis { primary, quiet };
std::string linkButton(std::string_view label, std::string_view url, Emphasis emphasis);

// A white card with a heading; the app puts its own title bar above it. `body` is HTML.
Page htmlPage(std::string_view title, std::string_view body);

}  // namespace server
