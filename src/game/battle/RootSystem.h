#pragma once

#include <memory>
#include <vector>

#include "engine/Prelude.h"

namespace pomble {

/// A part of the battle that runs once a frame.
class ISystem {
 public:
  virtual ~ISystem() = default;
  virtual void UpdateSystem() = 0;
};

/// In the order in which they run.
enum class IngameSystemType { Buff, AI, Unit, Background, GhostAI };

/// Runs the battle's systems while it is enabled: not between rounds, nor while a tutorial holds the fight.
class RootSystem : public Component {
 public:
  static inline Ref<RootSystem> instance;

  void Init();
  void UpdateAll();
  void UpdateSystem(IngameSystemType type);
  void StopAll();

  /// While clear, time is stopped and only the ghost thinks.
  bool isEnable = true;

 private:
  void OnCreate() override;
  void Update() override;

  std::vector<std::unique_ptr<ISystem>> mSystemList;
};

}  // namespace pomble
