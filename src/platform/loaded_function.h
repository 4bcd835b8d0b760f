// A function of a shared library that is loaded at the first call of one of its functions, and not
// at every start of the program.
#pragma once

namespace vx {

template <class Result, class... Parameters>
struct LoadedFunction {
  // `lookup` loads the library if need be and finds the function by name, or throws. The function
  // pointer is null, and only tells the signature.
  constexpr LoadedFunction(void* (*lookup)(const char*), Result (*)(Parameters...),
                           const char* name)
      : lookup(lookup), name(name) {}

  void* (*lookup)(const char*);
  const char* name;

  Result operator()(Parameters... arguments) const {
    return reinterpret_cast<Result (*)(Parameters...)>(lookup(name))(arguments...);
  }
};

}  // namespace vx

// Declares `name` as the library's function of that name, found by `lookup`.
#define VX_LOADED_FUNCTION(lookup, name) \
  inline constexpr LoadedFunction name(lookup, decltype (&::name)(), #name)
