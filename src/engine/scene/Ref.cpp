/*
 * Gives objects the shared life record through which handles notice their end, and turns faults
 * into readable messages. The record outlives the object as long as a Ref holds it.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <atomic>
#include <stdexcept>

#include "engine/io/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/TypeName.h"

namespace pomble {

Object::Object() {
  // Counts from 1, because Ref::id uses 0 for a handle without a target.
  static std::atomic<uint64_t> lastId;
  mLife = std::make_shared<Life>(++lastId);
}

Object::~Object() { MarkDestroyed(); }

std::string TypeName(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence std::free. On failure the raw name serves
  // instead.
  const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  std::string_view name = text ? text.get() : type.name();
  constexpr std::string_view kNamespace = "pomble::";
  if (name.starts_with(kNamespace)) name.remove_prefix(kNamespace.size());
  // ThrowEmptyRef receives a pointer type, so "pomble::Node*" becomes "Node".
  if (name.ends_with('*')) name.remove_suffix(1);
  return std::string(name);
}

void ThrowEmptyRef(const std::type_info& type) {
  throw std::logic_error("followed an empty Ref<" + TypeName(type) + ">");
}

void ReportFault(const std::exception& fault, const Object* source) {
  // A null source fails both casts and logs the bare message.
  if (const auto* component = dynamic_cast<const Component*>(source)) {
    Log::Error("{} (in {} on {})", fault.what(), TypeName(typeid(*component)), component->node().path());
  } else if (const auto* node = dynamic_cast<const Node*>(source)) {
    Log::Error("{} (on {})", fault.what(), node->path());
  } else {
    Log::Error("{}", fault.what());
  }
}

}  // namespace pomble
