/*
 * Calls components' per-frame methods from one list per phase, and passes on contacts, pauses and
 * animation events. Enlist adds a component when it begins to run, and Run first delivers
 * outstanding OnStart calls, then walks its phase's list. Nothing leaves the lists or is freed
 * before Sweep, which is why loops here can hold plain pointers while callbacks remove components.
 */
#include "engine/scene/Dispatcher.h"

#include <algorithm>
#include <array>

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace pomble {
namespace {

// These do not own their components; Sweep takes a buried one off before freeing it.
std::array<std::vector<Component*>, Dispatcher::kPhaseCount> gPhases;
std::vector<Ref<Component>> gUnstarted;
std::vector<std::unique_ptr<Object>> gBuried;

int DepthOf(const Component* component) {
  int depth = 0;
  for (auto node = component->node().parent(); node; node = node->parent()) ++depth;
  return depth;
}

/// Walks a copy, since a callback may add or remove components.
template <class F>
void ForEachComponent(Node& node, F call) {
  std::vector<Component*> components;
  for (const auto& component : node.components()) components.push_back(component.get());
  for (Component* component : components) {
    if (!component->isDestroyed()) CatchFaults(component, [&] { call(*component); });
  }
}

}  // namespace

void Dispatcher::Enlist(Component& component) {
  // A component switched off and on before its start is queued twice; RunStarts skips the second
  // entry.
  if (!component.mIsStarted) gUnstarted.emplace_back(component);
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    const unsigned bit = 1u << phase;
    // Skips phases where it is still listed, which would call it twice, and those whose callback
    // has proved not to be overridden.
    if ((component.mListedPhases | component.mUnusedPhases) & bit) continue;
    component.mListedPhases |= bit;
    gPhases[phase].push_back(&component);
  }
}

void Dispatcher::RunStarts() {
  // Repeats because OnStart may enable further components, which then start in this same call.
  while (!gUnstarted.empty()) {
    for (const auto& component : std::exchange(gUnstarted, {})) {
      if (!component || !component->mIsRunning || component->mIsStarted) continue;
      component->mIsStarted = true;
      CatchFaults(component.get(), [&] { component->OnStart(); });
    }
  }
}

void Dispatcher::Run(Phase phase) {
  static constexpr std::array kCallbacks{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate,
                                         &Component::OnLayout};
  RunStarts();
  auto& list = gPhases[phase];
  // Children come before their parents, so a parent can measure finished children: depths 1, 3, 2
  // become 3, 2, 1. Equal depths keep their order.
  if (phase == kLayout) std::ranges::stable_sort(list, std::greater{}, DepthOf);
  // Components enlisted by a callback are appended past this count and wait for the next run of
  // the phase. The list may move as it grows, hence the index.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    // A pooled component that was made, put away and taken out again in one frame is listed before it has started.
    if (!component->mIsRunning || !component->mIsStarted) continue;
    CatchFaults(component, [&] { (component->*kCallbacks[phase])(); });
  }
}

void Dispatcher::LayOut(Node& node) {
  for (const auto& child : node.children()) {
    // Tests only the child's own switch, so a subtree can be laid out even under an inactive
    // parent.
    if (child && child->activeSelf()) LayOut(*child);
  }
  ForEachComponent(node, [](Component& component) {
    if (component.enabled()) component.OnLayout();
  });
}

void Dispatcher::SendAppPause(bool paused) {
  for (const auto& component : Scenes::FindAll<Component>()) {
    // An earlier callback may have destroyed this one.
    if (component) CatchFaults(component.get(), [&] { component->OnAppPause(paused); });
  }
}

void Dispatcher::SendContact(Node& node, ContactKind kind, const Contact& contact) {
  ForEachComponent(node, [&](Component& component) {
    // Checked for each component, as an earlier one may have deactivated the node; the rest are
    // then not told.
    if (!node.isActive()) return;
    switch (kind) {
      case ContactKind::Collision:
        return component.OnCollisionEnter(contact);
      case ContactKind::TriggerEnter:
        return component.OnTriggerEnter(contact);
      case ContactKind::TriggerExit:
        return component.OnTriggerExit(contact);
    }
  });
}

void Dispatcher::SendAnimationEvent(Node& node, std::string_view name, std::string_view arg) {
  ForEachComponent(node, [&](Component& component) { component.OnAnimationEvent(name, arg); });
}

void Dispatcher::Bury(std::unique_ptr<Object> object) { gBuried.push_back(std::move(object)); }

void Dispatcher::Sweep() {
  // Destructors may bury more.
  do {
    // Held until the end of this pass, so the filtering below still reads live objects. They are
    // freed before the loop's condition is tested, which therefore sees anything their destructors
    // bury.
    const auto buried = std::exchange(gBuried, {});
    for (int phase = 0; phase < kPhaseCount; ++phase) {
      const unsigned bit = 1u << phase;
      std::erase_if(gPhases[phase], [bit](Component* component) {
        if (component->mIsRunning && !(component->mUnusedPhases & bit)) return false;
        // Clearing the bit lets Enlist list the component again once it is re-enabled.
        component->mListedPhases &= ~bit;
        return true;
      });
    }
  } while (!gBuried.empty());
}

}  // namespace pomble
