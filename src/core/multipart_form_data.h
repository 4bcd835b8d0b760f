// Builds the multipart forms that every request to the server carries.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "platform/id.h"
#include "platform/network.h"

namespace vx::core {

// A text, a number or an id. An empty optional leaves its field out.
struct FieldValue {
  FieldValue(std::string value) : text(std::move(value)) {}
  FieldValue(std::string_view value) : text(value) {}
  FieldValue(const char* value) : text(value) {}
  template <std::integral Integer>
  FieldValue(Integer value) : text(std::to_string(value)) {}
  FieldValue(double value);
  template <class Tag>
  FieldValue(Id<Tag> id) : text(id.text()) {}
  template <class T>
  FieldValue(const std::optional<T>& value)
      : text(value ? FieldValue(*value).text : std::nullopt) {}

  std::optional<std::string> text;
};

struct Field {
  std::string name;
  FieldValue value;
};

using Fields = std::vector<Field>;

class MultipartFormData {
 public:
  // Forms with files are made as binary. Both kinds keep every field as it is given, a last one
  // with line breaks included (a comment may have them).
  enum class Variant { text, binary };

  explicit MultipartFormData(const Fields& fields = {}, Variant variant = Variant::text);

  void addField(std::string name, const FieldValue& value);
  // `bytes` go into the body unchanged.
  void addFile(std::string name, std::string bytes, std::string contentType, std::string fileName);
  void addHeader(std::string name, std::string value);

  std::string getBody() const;
  Headers getHeaders() const { return post({}).headers; }
  // The form as a POST, for the requests that go around the request frame.
  HttpRequest post(std::string url, double timeout = 0) const;

 private:
  struct Part {
    std::string name;
    std::string bytes;
    std::optional<std::string> contentType;  // of a file
    std::string fileName;
  };

  std::string boundary_;
  std::vector<Part> parts_;
  Headers headers_{{"MIME-Version", "1.0"}};
};

}  // namespace vx::core
