#include "core/multipart_form_data.h"

#include <array>
#include <charconv>

#include "core/library.h"
#include "platform/crypto.h"

namespace vx::core {
namespace {

constexpr auto kCrLf = "\r\n";
constexpr int kBoundaryDigits = 40;

// A name goes into a header line, which it must not be able to end.
std::string quoted(std::string name) {
  std::erase_if(name, [](char c) { return c == '"' || c == '\r' || c == '\n'; });
  return '"' + name + '"';
}

}  // namespace

FieldValue::FieldValue(double value) {
  std::array<char, 32> digits{};
  text.emplace(
      digits.data(),
      std::to_chars(digits.begin(), digits.end(), value, std::chars_format::general, 14).ptr);
}

MultipartFormData::MultipartFormData(const Fields& fields, Variant /*variant*/)
    // As random as a digest of a new id, without starting the digest library for every launch.
    : boundary_("MPFD-" + randomText(kBoundaryDigits, "0123456789abcdef")) {
  for (const auto& [name, value] : fields) addField(name, value);
}

void MultipartFormData::addField(std::string name, const FieldValue& value) {
  if (!value.text) return;
  parts_.push_back(
      {std::move(name), replaceAll(replaceAll(*value.text, kCrLf, "\n"), "\n", kCrLf)});
}

void MultipartFormData::addFile(std::string name, std::string bytes, std::string contentType,
                                std::string fileName) {
  parts_.push_back(
      {std::move(name), std::move(bytes), std::move(contentType), std::move(fileName)});
}

void MultipartFormData::addHeader(std::string name, std::string value) {
  headers_[std::move(name)] = std::move(value);
}

std::string MultipartFormData::getBody() const {
  std::string body = "\r\n\r\n";
  for (const Part& part : parts_) {
    body += "--" + boundary_ + "\r\nContent-Disposition: form-data; name=" + quoted(part.name);
    if (part.contentType) {
      body += "; filename=" + quoted(part.fileName) + "\r\nContent-Type: " + *part.contentType +
              "\r\nContent-Transfer-Encoding: binary";
    }
    body += "\r\n\r\n" + part.bytes + kCrLf;
  }
  return body + "--" + boundary_ + "--\r\n";
}

HttpRequest MultipartFormData::post(std::string url, double timeout) const {
  HttpRequest request{std::move(url), "POST", headers_, getBody(), timeout};
  request.headers["Content-Type"] = "multipart/form-data; boundary=" + boundary_;
  request.headers["Content-Length"] = std::to_string(request.body.size());
  return request;
}

}  // namespace vx::core
