#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace pomble {

/// An XML element. As read it may still use templates and styles; expanded, it describes exactly one node.
struct Blueprint {
  struct Attribute {
    std::string name;
    std::string value;
  };

  const std::string* Find(std::string_view name) const;
  void Set(std::string_view name, std::string value);
  /// Removes the attribute and answers its value, or nothing.
  std::string Take(std::string_view name);
  /// An element in lower case is not a node but data for a component.
  bool isData() const { return tag.front() >= 'a'; }
  [[noreturn]] void Fail(std::string_view message) const;

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Blueprint> children;
  /// "file:line".
  std::string origin;
  /// How far a Repeat moved it.
  Vec2 shift;
};

/// The root element of `xml`. Throws LayoutError.
Blueprint ParseXml(std::string_view xml, std::string_view fileName);
Blueprint ReadXml(const std::string& assetPath);

/// A layout with its templates, styles, includes and repeats worked out. Each file is read once.
std::shared_ptr<const Blueprint> LoadLayout(std::string_view path);
std::shared_ptr<const Blueprint> ExpandLayout(const Blueprint& root);

}  // namespace pomble
