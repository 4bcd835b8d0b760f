#include "support/form.h"

#include <QByteArray>

namespace vx::test {
namespace {

std::string_view after(std::string_view text, std::string_view mark) {
  const auto at = text.find(mark);
  return at == text.npos ? "" : text.substr(at + mark.size());
}

std::string_view before(std::string_view text, std::string_view mark) {
  return text.substr(0, text.find(mark));
}

std::string decoded(std::string_view text) {
  QByteArray bytes(text.data(), std::ssize(text));
  return QByteArray::fromPercentEncoding(bytes.replace('+', ' ')).toStdString();
}

void readQuery(std::string_view query, Form& form, bool isBody) {
  for (; !query.empty(); query = after(query, "&")) {
    const std::string_view pair = before(query, "&");
    const std::string name = decoded(before(pair, "="));
    form.fields[name] = decoded(after(pair, "="));
    if (isBody) form.order.push_back(name);
  }
}

void readMultipart(std::string_view body, Form& form) {
  const std::string boundary = "\r\n" + std::string(before(body, "\r\n"));
  for (; body.find(boundary) != body.npos; body = after(body, boundary)) {
    const std::string_view part = before(body, boundary);
    const std::string_view head = before(part, "\r\n\r\n");
    const std::string name(before(after(head, " name=\""), "\""));
    form.order.push_back(name);
    std::string content(after(part, "\r\n\r\n"));
    if (head.find("filename=\"") == head.npos) {
      form.fields[name] = std::move(content);
    } else {
      form.files[name] = {std::string(before(after(head, "filename=\""), "\"")),
                          std::string(before(after(head, "Content-Type: "), "\r\n")),
                          std::move(content)};
    }
  }
}

}  // namespace

Form Form::of(const HttpRequest& request) {
  Form form;
  readQuery(after(request.url, "?"), form, /*isBody=*/false);
  std::string_view body = request.body;
  while (body.starts_with("\r\n")) body.remove_prefix(2);
  body.starts_with("--") ? readMultipart(body, form) : readQuery(body, form, /*isBody=*/true);
  return form;
}

std::string pathOf(std::string_view url) {
  return "/" + std::string(after(after(before(url, "?"), "://"), "/"));
}

}  // namespace vx::test
