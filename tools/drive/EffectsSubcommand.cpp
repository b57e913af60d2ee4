#include <set>

#include "drive/Subcommand.h"
#include "game/battle/BattleSetup.h"
#include "game/battle/EffectManager.h"
#include "game/battle/InDataBuff.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/RoleManager.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/UnitFighter.h"
#include "game/data/DataManager.h"
#include "game/data/Data_Buff.h"

namespace pomble::drive {
namespace {

constexpr float kReadySeconds = 4;
/// How long a mark is worn before it is let go, and how long its fading is watched.
constexpr float kMarkSeconds = 1.5f;
constexpr float kFadeSeconds = 0.6f;
/// What is watched of an effect beyond its own duration.
constexpr float kAfterSeconds = 0.15f;
constexpr float kRestSeconds = 1;
constexpr float kSpacing = 4;
constexpr int kLastType = static_cast<int>(EffectType::WebBody);

/// Holds the fighters still in the same places, so that each effect is seen on one who stands in the middle.
void Calm() {
  float x = 0;
  for (const auto& fighter : IngameEnv::instance->unitList) {
    fighter->data->isPlayAI = false;
    fighter->CancelAct(true);
    fighter->Idle();
    fighter->node().SetPosition({x, fighter->position().y});
    x += kSpacing;
  }
}

/// Takes a picture every so many frames for that long, named after the effect.
class Filmer {
 public:
  Filmer(Session& session, std::filesystem::path folder, int every)
      : mSession(session), mFolder(std::move(folder)), mEvery(every) {}

  void Roll(const std::string& name, float seconds) {
    for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) {
      mSession.Frame();
      if (frame % mEvery == 0) mSession.Screenshot(mFolder / fmt::format("{}-{:03}.png", name, mFrame));
      ++mFrame;
    }
  }

  void Start() { mFrame = 0; }

 private:
  Session& mSession;
  std::filesystem::path mFolder;
  int mEvery;
  int mFrame = 0;
};

/// The buffs whose rows put this mark on, one for each kind of buff, since a kind may have a look of its own.
std::vector<int> BuffsWearing(EffectType type) {
  std::vector<int> buffs;
  std::set<int> kinds;
  for (const auto& row : Data_Buff::list()) {
    if (row->effectType() == type && kinds.insert(row->BuffType).second) buffs.push_back(row->BuffID);
  }
  return buffs;
}

void FilmMark(Filmer& filmer, UnitFighter& fighter, const std::string& name, int buffID) {
  const auto buff = InDataBuff::Create(&fighter, buffID, 0, kMarkSeconds + kFadeSeconds);
  filmer.Start();
  RoleManager::ApplyBuff(fighter, buff);
  filmer.Roll(fmt::format("{}-{}", name, buffID), kMarkSeconds);
  RoleManager::RemoveBuff(fighter, *buff);
  filmer.Roll(fmt::format("{}-{}", name, buffID), kFadeSeconds);
}

void FilmLoose(Filmer& filmer, UnitFighter& fighter, EffectType type, const std::string& name) {
  filmer.Start();
  const Vec2 at = type == EffectType::Dirt ? fighter.footPosition() : fighter.position();
  const auto effect = EffectManager::ShowEffect(type, at, {fighter.facing(), 1});
  filmer.Roll(name, effect->duration + kAfterSeconds);
}

void Run(SessionOptions options, const Arguments& arguments, Report& report) {
  const std::filesystem::path folder = arguments.at("--film");
  if (folder.empty()) throw Failure("--film names no folder");
  std::filesystem::create_directories(folder);
  const std::string only = arguments.at("--only");
  Session session(std::move(options));
  DataManager::LoadPackaged();
  BattleSetup{.areaID = std::stoi(arguments.at("--area")), .fighters = {{.tribeID = 1}, {.tribeID = 6}}}.Open(
      session.engine());
  SceneIngame::instance->StartBattle();
  session.Simulate(kReadySeconds);
  Filmer filmer(session, folder, std::max(1, std::stoi(arguments.at("--every"))));
  UnitFighter& fighter = *IngameEnv::instance->unitList.front();

  int filmed = 0;
  for (int value = 1; value <= kLastType; ++value) {
    const auto type = static_cast<EffectType>(value);
    const std::string path = EffectManager::PathOf(type);
    const std::string name = path.substr(path.rfind('_') + 1);
    if (path.empty() || (!only.empty() && name != only)) continue;
    Calm();
    session.Simulate(kRestSeconds);
    if (const auto buffs = BuffsWearing(type); !buffs.empty()) {
      for (const int buffID : buffs) FilmMark(filmer, fighter, name, buffID);
    } else {
      FilmLoose(filmer, fighter, type, name);
    }
    ++filmed;
    report = {{"effects", filmed}};
  }
}

[[maybe_unused]] const bool kIsRegistered = Register({
    "effects",
    "Shows each battle effect on a fighter who stands still, a mark through every buff that wears it, and films it",
    {{"--film", "A folder for the pictures, named after each effect"},
     {"--every", "The frames from one picture to the next", "4"},
     {"--only", "One effect, by the name of its layout", ""},
     {"--area", "The arena's area", "1"}},
    Run,
});

}  // namespace
}  // namespace pomble::drive
