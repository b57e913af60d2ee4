/*
 * Queues scene changes and carries them out in ApplyRequests, so code that asks for a load is not
 * destroyed while it still runs. Scenes are direct children of the root, beside one node that
 * holds whatever must survive. Both the current scene and that holder are made on demand when
 * their handles are empty.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <chrono>

#include "engine/io/Log.h"
#include "engine/layout/Layout.h"

namespace pomble {
namespace {

enum class Change { Replace, Add, Remove };

struct Request {
  Change change;
  std::string name;
};

std::vector<std::string> gNames;
std::vector<Request> gRequests;
Ref<Node> gCurrent;
Ref<Node> gPersistent;

/// The node `slot` below the root, made anew when it is missing.
Node& Ensure(Ref<Node>& slot, const char* name) {
  if (!slot) slot = Node::Create(name, Scenes::root());
  return *slot;
}

void DestroyScenes(const std::function<bool(const Node&)>& isDoomed) {
  // Walks a copy of handles; a scene's end may destroy another one, whose handle then reads empty.
  for (const auto& scene : Scenes::root().children()) {
    if (scene && scene != gPersistent && isDoomed(*scene)) scene->Destroy();
  }
}

void Apply(const Request& request) {
  if (request.change == Change::Remove) {
    // Takes down every scene of that name, or none if nothing matches.
    return DestroyScenes([&](const Node& scene) { return scene.name() == request.name; });
  }
  const auto start = std::chrono::steady_clock::now();
  // The new scene comes first, so that whatever the old one makes or re-parents while it ends has a place.
  const Ref<Node> scene = Node::Create(request.name, Scenes::root());
  if (request.change == Change::Replace) {
    // Set before the old scenes end, so that nodes they create without a parent land in the new
    // one.
    gCurrent = scene;
    DestroyScenes([&](const Node& other) { return scene != &other; });
  }
  Instantiate("Scenes/" + request.name, scene);
  const auto place = std::ranges::find(gNames, request.name);
  Scenes::onLoaded(place == gNames.end() ? -1 : static_cast<int>(place - gNames.begin()));
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  Log::Info("Loaded the scene {} in {:.0f} ms.", request.name, took.count());
}

}  // namespace

void Scenes::SetNames(std::vector<std::string> names) { gNames = std::move(names); }
// A bad index throws here, at the caller, not when the request is applied.
void Scenes::Load(int index) { Load(gNames.at(index)); }
void Scenes::Load(std::string_view name) { gRequests.push_back({Change::Replace, std::string(name)}); }
void Scenes::LoadAdditive(std::string_view name) { gRequests.push_back({Change::Add, std::string(name)}); }
void Scenes::Unload(std::string_view name) { gRequests.push_back({Change::Remove, std::string(name)}); }

const std::string& Scenes::currentName() { return current().name(); }
Node& Scenes::current() { return Ensure(gCurrent, "Empty"); }
void Scenes::MakePersistent(Node& node) { node.SetParent(Ensure(gPersistent, "Persistent")); }

Node& Scenes::root() {
  static Node root("Root");
  // The root has no parent from which to inherit activity, and without this flag no node could
  // become active.
  root.mIsActive = true;
  return root;
}

void Scenes::ApplyRequests() {
  // Takes the list away first: requests made while these are applied wait for the next call, and
  // the loop's list cannot change under it.
  for (const auto& request : std::exchange(gRequests, {})) CatchFaults(nullptr, [&] { Apply(request); });
}

void Scenes::Reset() {
  // This spares the persistent node; the loop after it removes that and anything created by the
  // callbacks.
  DestroyScenes([](const Node&) { return true; });
  while (root().childCount() > 0) root().child(0).Destroy();
  // Last, since ending components may still have asked for scenes.
  gRequests.clear();
}

}  // namespace pomble
