#include <chrono>
#include <set>

#include "drive/Sight.h"
#include "drive/Subcommand.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "game/arena/ItemFighterHP.h"
#include "game/battle/BattleSetup.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/RoleManager.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/UnitFighter.h"
#include "game/core/GameManager.h"
#include "game/core/TimeScaleManager.h"
#include "game/data/DataManager.h"
#include "game/data/Data_Item.h"
#include "game/data/Data_League.h"
#include "game/data/Data_PvPTier.h"
#include "game/data/Data_Skill.h"
#include "game/data/Data_Tribe.h"
#include "game/skills/SkillBase.h"
#include "game/skills/SpellBase.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserMiracleDeckData.h"

namespace pomble::drive {
namespace {

/// Sudden death ends every sound round long before this.
constexpr float kPatienceSeconds = 600;
constexpr int kMostRounds = 12;
constexpr float kSecondsBetweenRounds = 2.4f;
constexpr int kFramesPerMiracle = 4 * Time::kFramesPerSecond;
/// How often it says how far it has come; a drawn battle is slow, and its memory is worth watching each time.
constexpr int kBattlesPerProgress = 100;
/// One match in so many is a PvP match, and another a promotion match.
constexpr int kKindsOfMatch = 8;
constexpr float kDropReach = 7.5f;
/// The miracles that a player can own have the ids below this.
constexpr int kFirstCrowdItemID = 1000;

/// Draws the battles, and the player's part in them, from a generator of its own.
class Dealer {
 public:
  /// A skill or miracle id other than 0 is the only one that the battles deal, so that it can be watched.
  Dealer(uint32_t seed, int skillID, int miracleID) : mRandom(seed), mSkillID(skillID), mMiracleID(miracleID) {}

  BattleSetup Deal() {
    const auto league = Pick(Data_League::list());
    BattleSetup setup{.areaID = league->AreaID, .stageID = league->Grade, .level = league->Level, .fighters = {}};
    const int kind = mRandom.Range(0, kKindsOfMatch);
    if (kind == 0) setup.pvpTier = Pick(Data_PvPTier::list())->TierID;
    setup.isTierUp = kind == 1;
    for (int count = kind <= 1 ? 2 : mRandom.Range(2, 5); count > 0; --count) setup.fighters.push_back(DealFighter());
    setup.hasGhost = Flip();
    for (int i = 0; i < UserMiracleDeckRecord::kSlots; ++i) {
      const int itemID = Pick(Data_Item::list())->ItemID;
      if (itemID < kFirstCrowdItemID && !std::ranges::count(setup.miracles, itemID)) setup.miracles.push_back(itemID);
    }
    if (mMiracleID != 0) setup.miracles = {mMiracleID};
    for (int floors = mRandom.Range(0, 3); floors > 0; --floors) {
      const auto set = Pick(Data_TotemSet::list());
      setup.totems.push_back({static_cast<TotemCategory>(set->Category), set->Grade});
    }
    return setup;
  }

  /// Answers the item that it dropped, if it has any.
  Shared<UserItemData> DropMiracle(const BattleSetup& setup) {
    if (setup.miracles.empty()) return nullptr;
    const int slot = mRandom.Range(0, static_cast<int>(setup.miracles.size()));
    const auto item = UserMiracleDeckData::GetData(DeckType::Me)->itemDataList.at(slot);
    const float x = Flip() ? Pick(IngameEnv::instance->unitList)->position().x : mRandom.Range(-kDropReach, kDropReach);
    RoleManager::UseMiracle(item, {x, -1}, true);
    return item;
  }

 private:
  bool Flip() { return mRandom.Range(0, 2) == 0; }

  template <class T>
  T Pick(const std::vector<T>& list) {
    return list.at(mRandom.Range(0, static_cast<int>(list.size())));
  }

  BattleSetup::Fighter DealFighter() {
    BattleSetup::Fighter fighter{.tribeID = Pick(Data_Tribe::list())->TribeID};
    // Some get any skill at all, so that every skill meets every weapon.
    if (Flip()) fighter.skillIDs = std::vector{Pick(Data_Skill::list())->SkillID};
    if (mSkillID != 0) fighter.skillIDs = std::vector{mSkillID};
    return fighter;
  }

  RandomSource mRandom;
  int mSkillID;
  int mMiracleID;
};

/// Where a rectangle of the node's own space lands on the screen, as drawn.
Rect DrawnOnScreen(const Node& node, const Rect& local) {
  const auto onScreen = [&](Vec2 corner) {
    const Vec2 point = Camera::main().WorldToScreen(node.drawTransform().Point(corner));
    return Rect{point, point};
  };
  Rect screen = onScreen(local.min);
  for (const Vec2 corner : {local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}})
    screen = screen.Enclosing(onScreen(corner));
  return screen;
}

/// What a fighter's bar prints on the screen, as drawn.
struct Printed {
  /// The name with its stars and buffs.
  Rect plate;
  Rect health;
};

std::optional<Printed> PrintedBy(const ItemFighterHP& bar) {
  const Ref<Node> name = bar.node().Find("txtName");
  if (!name || !IsVisible(*name)) return std::nullopt;
  Rect plate = DrawnOnScreen(*name, name->Get<Text>()->drawnRect());
  for (const std::string_view badge : {"starSockets", "starImages", "buffImages"}) {
    for (const auto& node : bar.node().FindAll(badge)) {
      if (node->isActive()) plate = plate.Enclosing(DrawnOnScreen(*node, node->rect()));
    }
  }
  // The fills lie within the track.
  const Node& track = bar.node().Find("trnSlider")->GetInChildren<Image>()->node();
  return Printed{plate, DrawnOnScreen(track, track.rect())};
}

/// Counts the frames in which something of one fighter's bar is drawn over another fighter's.
struct Overprints {
  void Watch(const IngameEnv& env) {
    std::vector<Printed> all;
    for (const auto& bar : env.hpList) {
      if (const auto printed = PrintedBy(*bar)) all.push_back(*printed);
    }
    bool isNameOver = false, isHealthOver = false;
    for (size_t i = 0; i < all.size(); ++i) {
      for (size_t j = i + 1; j < all.size(); ++j) {
        const Printed &a = all[i], &b = all[j];
        isNameOver = isNameOver || a.plate.Overlaps(b.plate);
        isHealthOver =
            isHealthOver || a.health.Overlaps(b.health) || a.health.Overlaps(b.plate) || a.plate.Overlaps(b.health);
      }
    }
    names += isNameOver;
    healths += isHealthOver;
  }

  /// Frames in which two plates overlap.
  int64_t names = 0;
  /// Frames in which a health bar overlaps another fighter's health bar or plate.
  int64_t healths = 0;
};

/// What the battles so far came to.
struct Tally {
  /// FNV-1a, over every fighter's place and health in every frame.
  void Hash(float value) { hash = (hash ^ std::bit_cast<uint32_t>(value)) * 0x100000001b3; }

  void Watch(const IngameEnv& env) {
    ++frames;
    for (const auto& fighter : env.unitList) {
      for (const float value : {fighter->position().x, fighter->position().y, fighter->data->curHp}) Hash(value);
      if (fighter->data->curAction == UnitAction::UseSkill) skills.insert(fighter->data->curSkill->data->SkillID);
    }
    overprints.Watch(env);
  }

  uint64_t hash = 0xcbf29ce484222325;
  int64_t frames = 0;
  Overprints overprints;
  int rounds = 0;
  int unfinished = 0;
  std::set<int> skills;
  std::set<int> spells;
};

/// Catches what the end of a round would hide: a fighter that hangs in an action, and a corpse that gets up.
class Referee {
 public:
  void Watch(const UnitFighter& fighter) {
    const InDataFighter& data = *fighter.data;
    Stretch& stretch = mStretches[data.slot];
    if (data.curAction != stretch.action || fighter.isFree() || data.HasBuff(BuffType::Frozen))
      stretch = {data.curAction};
    if (!TimeScaleManager::isStopGround) stretch.seconds += Time::delta();
    if (stretch.seconds > kLongestActionSeconds) {
      throw Failure(fmt::format("a fighter hangs in action {}, motion {}", static_cast<int>(data.curAction),
                                fighter.anim->anim->state()));
    }
    if (!fighter.isAlive() && fighter.colBody->enabled()) throw Failure("a fallen fighter can be touched");
  }

 private:
  static constexpr float kLongestActionSeconds = 20;

  struct Stretch {
    UnitAction action = UnitAction::None;
    float seconds = 0;
  };

  std::map<int, Stretch> mStretches;
};

/// Saves pictures of a battle as it goes.
struct Film {
  enum class Subject { Everything, Skills, Spells, Motion };

  /// Whether the frame shows what the film is about.
  bool IsWorthIt(const IngameEnv& env) const {
    const auto isCasting = [](const auto& fighter) { return fighter->data->curAction == UnitAction::UseSkill; };
    const bool isSpellShowing = !Scenes::FindAll<SpellBase>().empty();
    switch (subject) {
      case Subject::Skills:
        return std::ranges::any_of(env.unitList, isCasting) || !env.projectileList.empty();
      case Subject::Spells:
        return isSpellShowing;
      case Subject::Motion:
        return false;
      case Subject::Everything:
        break;
    }
    return true;
  }

  /// A picture of each fighter that plays the motion, on its own, named by the round, the frame, its slot and how far
  /// through the motion it is, in thousandths.
  void ShootMotion(Session& session, const IngameEnv& env, int frame) const {
    for (const auto& fighter : env.unitList) {
      if (fighter->anim->anim->state() != motion) continue;
      const Vec2 middle = fighter->node().drawPosition();
      const Rect area{Camera::main().WorldToScreen(middle + kMotionReach.min),
                      Camera::main().WorldToScreen(middle + kMotionReach.max)};
      const int played = RoundToInt(fighter->anim->anim->normalizedTime() * kThousandths);
      session.Screenshot(
          folder / fmt::format("{}-{:05}-{}-{:04}.png", env.GetCurrentRounds(), frame, fighter->data->slot, played),
          area);
    }
  }

  /// How far from a fighter's middle its motions reach, with the weapon at arm's length.
  static constexpr Rect kMotionReach{{-1.8f, -0.9f}, {1.8f, 1.6f}};
  static constexpr float kThousandths = 1000;

  std::filesystem::path folder;
  int framesPerPicture = 1;
  Subject subject = Subject::Everything;
  /// The animator state that a film of `Subject::Motion` follows.
  std::string motion;
};

/// Plays one round, and answers whether it came to an end.
bool FightRound(Session& session, const BattleSetup& setup, Dealer& dealer, Tally& tally,
                const std::optional<Film>& film) {
  const IngameEnv& env = *IngameEnv::instance;
  ++tally.rounds;
  Referee referee;
  for (int frame = 1; env.gameState != GameState::End; ++frame) {
    if (frame > kPatienceSeconds * Time::kFramesPerSecond) return false;
    if (const auto item = frame % kFramesPerMiracle == 0 && !env.bSuddenDeath ? dealer.DropMiracle(setup) : nullptr) {
      if (item->data()->itemType() == ItemType::Spell) tally.spells.insert(item->ItemID);
    }
    session.Frame();
    tally.Watch(env);
    for (const auto& fighter : env.unitList) referee.Watch(*fighter);
    if (!film || frame % film->framesPerPicture != 0) continue;
    if (film->subject == Film::Subject::Motion) film->ShootMotion(session, env, frame);
    if (film->IsWorthIt(env))
      session.Screenshot(film->folder / fmt::format("{}-{:05}.png", env.GetCurrentRounds(), frame));
  }
  return true;
}

/// Plays rounds until someone has won enough of them, and answers whether that came about.
bool Fight(Session& session, Dealer& dealer, Tally& tally, const std::optional<Film>& film) {
  const BattleSetup setup = dealer.Deal();
  setup.Open(session.engine());
  IngameEnv& env = *IngameEnv::instance;
  env.OnEndBattle = nullptr;
  SceneIngame::instance->StartBattle();
  while (FightRound(session, setup, dealer, tally, film) && env.GetCurrentRounds() <= kMostRounds) {
    const auto winner = env.firstLivingFighter();
    if (winner && winner->data->winCount >= GameManager::currentStage->round()) return true;
    session.Simulate(kSecondsBetweenRounds);
    env.ResetStage();
    env.StartStage();
  }
  return false;
}

void Run(SessionOptions options, const Arguments& arguments, Report& report) {
  const int count = std::stoi(arguments.at("--count"));
  Dealer dealer(options.seed, std::stoi(arguments.at("--skill")), std::stoi(arguments.at("--miracle")));
  Session session(std::move(options));
  const int framesPerPicture = std::stoi(arguments.at("--draw"));
  session.SetDrawing(framesPerPicture);
  DataManager::LoadPackaged();
  Tally tally;
  const auto start = std::chrono::steady_clock::now();
  for (int battle = 1; battle <= count; ++battle) {
    std::optional<Film> film;
    if (battle == count && !arguments.at("--film").empty()) {
      using enum Film::Subject;
      const std::string& motion = arguments.at("--motion");
      const auto subject = !motion.empty()                    ? Motion
                           : arguments.at("--skill") != "0"   ? Skills
                           : arguments.at("--miracle") != "0" ? Spells
                                                              : Everything;
      film = Film{arguments.at("--film"), std::max(1, std::stoi(arguments.at("--every"))), subject,
                  motion.empty() ? "" : "Fighter_" + motion};
    }
    if (!Fight(session, dealer, tally, film)) {
      ++tally.unfinished;
      fmt::print(stderr, "battle {} did not end\n", battle);
    }
    const MemoryUse memory = MemoryUse::Now();
    const size_t textureMegabytes = SceneRenderer::current() ? SceneRenderer::current()->textureBytes() >> 20 : 0;
    if (framesPerPicture > 0 || battle % kBattlesPerProgress == 0)
      fmt::print(stderr, "{} of {}: {} MB held, {} MB at most, {} MB of textures\n", battle, count, memory.resident,
                 memory.peak, textureMegabytes);

    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    const double played = static_cast<double>(tally.frames) / Time::kFramesPerSecond;
    report = {{"battles", battle},
              {"rounds", tally.rounds},
              {"unfinished", tally.unfinished},
              {"skills_cast", tally.skills.size()},
              {"spells_cast", tally.spells.size()},
              {"mean_round_seconds", std::lround(played / tally.rounds)},
              {"speedup", std::lround(played / spent.count())},
              {"name_overlaps", tally.overprints.names},
              {"health_overlaps", tally.overprints.healths},
              {"hash", fmt::format("{:016x}", tally.hash)},
              {"resident_mb", memory.resident},
              {"peak_mb", memory.peak},
              {"texture_mb", textureMegabytes}};
  }
  if (tally.unfinished > 0) throw Failure(fmt::format("{} battles did not end", tally.unfinished));
  const Overprints& over = tally.overprints;
  if (over.names > 0 || over.healths > 0) {
    throw Failure(fmt::format("names ran into each other in {} frames, and health bars into others in {}", over.names,
                              over.healths));
  }
}

[[maybe_unused]] const bool kIsRegistered = Register({
    "battles",
    "Plays random fights over all tribes, arenas and miracles",
    {{"--count", "How many", "100"},
     {"--film", "A folder for pictures of the last fight"},
     {"--every", "The frames from one picture to the next", "30"},
     {"--draw", "Draws one frame in so many, as the game's window does with 1; 0 draws none", "0"},
     {"--skill", "Gives every fighter only this skill, and films only while it is at work", "0"},
     {"--miracle", "Deals only this miracle, and films only while a spell is at work unless a skill is chosen", "0"},
     {"--motion", "Films each fighter on its own while it plays this motion, such as Attack_Swing, and nothing else"}},
    Run,
});

}  // namespace
}  // namespace pomble::drive
