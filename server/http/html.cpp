#include "server/http/html.h"

namespace server {
namespace {

// Sizes follow the width, since a web view is as large as the app's window happens to be.
constexpr char kHead[] = R"html(<!doctype html>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="referrer" content="no-referrer">
<style>
  html { font: min(4.2vw, 24px) / 1.6 "Noto Sans CJK JP", "Noto Color Emoji", sans-serif;
         color: #333; }
  body { margin: 0; background: #ecf0f1; }
  h1 { margin: .8rem 0; font-size: 1.25rem; text-align: center; }
  main { max-width: 26rem; margin: 1.2rem auto; width: 80%; padding: .6rem 1.2rem;
         border-radius: .8rem; background: #fff; }
  p { white-space: pre-wrap; overflow-wrap: anywhere; }
  .note { font-size: .8rem; color: #666; }
  a { display: block; margin: .8rem 0; padding: .7rem; border-radius: 2rem; font-weight: bold;
      text-align: center; text-decoration: none; }
  .primary { color: #fff; background: #98d24d; }
  .poster { font-weight: bold; }
  .icon { width: 3rem; height: 3rem; border-radius: 50%; vertical-align: middle;
          margin-right: .6rem; }
  .picture { display: block; width: 100%; border-radius: .6rem; }
  audio { display: block; width: 100%; margin: .8rem 0; }
  .quiet { color: #666; background: #eee; }
</style>
)html";

}  // namespace

std::string escapeHtml(std::string_view text) {
  std::string html = replaceAll(std::string(text), "&", "&amp;");
  html = replaceAll(html, "<", "&lt;");
  html = replaceAll(html, ">", "&gt;");
  return replaceAll(html, "\"", "&quot;");
}

std::string paragraph(std::string_view text) { return "<p>" + escapeHtml(text) + "</p>\n"; }

std::string footnote(std::string_view text) {
  return "<p class=\"note\">" + escapeHtml(text) + "</p>\n";
}

std::string linkButton(std::string_view label, std::string_view url, Emphasis emphasis) {
  const std::string style = emphasis == Emphasis::primary ? "primary" : "quiet";
  return "<a class=\"" + style + "\" href=\"" + escapeHtml(url) + "\">" + escapeHtml(label) +
         "</a>\n";
}

Page htmlPage(std::string_view title, std::string_view body) {
  const std::string heading = escapeHtml(title);
  return {.body = kHead + ("<title>" + heading + "</title>\n<main>\n<h1>" + heading + "</h1>\n") +
                  std::string(body) + "</main>\n"};
}

}  // namespace server
