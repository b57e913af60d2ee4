#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Lists a record's fields in order. CSV columns and JSON keys take the members' own names.
#define POMBLE_FIELDS(...)                   \
  template <class Visitor>                   \
  void VisitFields(Visitor&& visit_) {       \
    visit_(#__VA_ARGS__, __VA_ARGS__);       \
  }                                          \
  template <class Visitor>                   \
  void VisitFields(Visitor&& visit_) const { \
    visit_(#__VA_ARGS__, __VA_ARGS__);       \
  }

/// The same for a record that adds fields to those of `Base`.
#define POMBLE_FIELDS_AFTER(Base, ...)       \
  template <class Visitor>                   \
  void VisitFields(Visitor&& visit_) {       \
    Base::VisitFields(visit_);               \
    visit_(#__VA_ARGS__, __VA_ARGS__);       \
  }                                          \
  template <class Visitor>                   \
  void VisitFields(Visitor&& visit_) const { \
    Base::VisitFields(visit_);               \
    visit_(#__VA_ARGS__, __VA_ARGS__);       \
  }

namespace pomble {

/// A list that a reply may leave out, which is not the same as an empty one.
template <class T>
using OptionalList = std::optional<std::vector<T>>;

namespace detail {

struct IgnoreFields {
  void operator()(const auto&...) const {}
};

/// Cuts the first name off a text like "A, B, C".
std::string_view TakeFieldName(std::string_view& names);

}  // namespace detail

/// A type that lists its fields.
template <class T>
concept HasFields = requires(T& record) { record.VisitFields(detail::IgnoreFields{}); };

/// Calls `visit(name, member)` for each field of a record, in order.
template <HasFields T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
  record.VisitFields(
      [&](std::string_view names, auto&... members) { (visit(detail::TakeFieldName(names), members), ...); });
}

}  // namespace pomble
