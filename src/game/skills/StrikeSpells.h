#pragma once

#include "game/skills/SpellBase.h"

namespace pomble {

/// A spell that gathers, shows itself, and strikes everyone in a column above where it was dropped, whoever backs them.
class StrikeSpell : public SpellBase {
 protected:
  struct Traits {
    /// The node that is shown from the strike on.
    std::string_view visual;
    float range;
    float z = 0;
    /// Seconds before it shows, from the strike until the blur clears, and from then until it is gone.
    float gather = 0.2f;
    float hold;
    float fade;
  };

  explicit StrikeSpell(Traits traits) : mTraits(traits) {}

  void Bind(Binder& bind) override;
  virtual void OnGather() { BlurOn(); }
  virtual void OnShow() {}
  virtual void OnStrike() {}
  virtual void CheckHit(UnitFighter& target) const = 0;

  /// Gives the item's buff at its level, as if from the target itself.
  void Afflict(UnitFighter& target) const;

 private:
  Routine Process() override;

  Traits mTraits;
  Ref<Node> mVisual;
};

/// Wakes, thaws, knocks down and shocks.
class SpellLightning : public StrikeSpell {
 public:
  SpellLightning() : StrikeSpell({.visual = "goLightning", .range = 2, .gather = 0.5f, .hold = 0.1f, .fade = 0.1f}) {}

 private:
  void OnGather() override {}
  void OnStrike() override;
  void CheckHit(UnitFighter& target) const override;
};

class SpellFrozen : public StrikeSpell {
 public:
  SpellFrozen() : StrikeSpell({.visual = "goParticle", .range = 2, .z = 5, .hold = 0.6f, .fade = 0.9f}) {}

 private:
  void OnShow() override;
  void CheckHit(UnitFighter& target) const override { Afflict(target); }
};

/// Makes fighters drop their weapons, and keeps them from picking anything up.
class SpellBanItem : public StrikeSpell {
 public:
  SpellBanItem() : StrikeSpell({.visual = "goLight", .range = 1.75f, .hold = 0.8f, .fade = 0.3f}) {}

 private:
  void OnShow() override;
  void CheckHit(UnitFighter& target) const override;
};

/// Makes fighters reflect damage.
class SpellMirror : public StrikeSpell {
 public:
  SpellMirror() : StrikeSpell({.visual = "goMirror", .range = 1, .hold = 0.8f, .fade = 1}) {}

 private:
  void OnGather() override;
  void CheckHit(UnitFighter& target) const override;
};

/// Cures and heals.
class SpellHealLight : public StrikeSpell {
 public:
  SpellHealLight() : StrikeSpell({.visual = "goLight", .range = 1.5f, .z = 5, .hold = 0.7f, .fade = 0.8f}) {}

 private:
  void Bind(Binder& bind) override;
  void OnGather() override;
  void OnStrike() override;
  void CheckHit(UnitFighter& target) const override;

  Ref<Node> trnCoverLight;
};

}  // namespace pomble
