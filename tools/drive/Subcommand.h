#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "drive/Session.h"

namespace pomble::drive {

/// Ends the run with exit status 1.
class Failure : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The line of JSON that a run ends with.
using Report = nlohmann::ordered_json;

struct Parameter {
  /// "--count" for an option, "file" for a positional argument.
  std::string name;
  std::string help;
  std::string fallback;
};

/// The values of a subcommand's parameters, by name.
using Arguments = std::map<std::string, std::string>;

struct Subcommand {
  std::string name;
  std::string help;
  std::vector<Parameter> parameters;
  /// Fills in the report as it goes, so that a failed run still says how far it came.
  void (*run)(SessionOptions options, const Arguments& arguments, Report& report);
};

inline std::vector<Subcommand>& Subcommands() {
  static std::vector<Subcommand> all;
  return all;
}

/// Each subcommand's file calls this to initialise a constant.
inline bool Register(Subcommand subcommand) {
  Subcommands().push_back(std::move(subcommand));
  return true;
}

}  // namespace pomble::drive
