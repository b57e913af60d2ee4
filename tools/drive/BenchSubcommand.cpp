/*
 * Measures how long scenes take to load and how much a crowded battle costs per frame. Run first
 * visits the scenes outside a battle, then opens a fixed battle and plays it twice over: once
 * timing the logic alone, once timing only the drawing. KeepBusy runs before every battle frame to
 * hold the load steady, and the Samples gathered on the way become the report's percentiles and
 * maxima. The order matters, as the scene visits also start the renderer that the battle part
 * refers to.
 */
#include <ctime>

#include "drive/Player.h"
#include "engine/render/SceneRenderer.h"
#include "game/arena/UnitCrowd.h"
#include "game/battle/BattleSetup.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/RoleManager.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/UnitFighter.h"
#include "game/core/GameManager.h"
#include "game/core/SUtil.h"
#include "game/services/ClipcastController.h"
#include "game/state/UserMiracleDeckData.h"

namespace pomble::drive {
namespace {

constexpr int kFramesPerSpell = 2 * Time::kFramesPerSecond;
constexpr int kEndlessHealth = 10'000'000;

/// The milliseconds that `work` takes by that clock.
template <class F>
double Measure(clockid_t clock, F work) {
  const auto now = [clock] {
    timespec time{};
    clock_gettime(clock, &time);
    // Both parts become milliseconds: 1 s and 500,000,000 ns give 1000 + 500 = 1500.
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
  };
  const double start = now();
  work();
  return now() - start;
}

class Samples {
 public:
  void Add(double value) { mValues.push_back(value); }

  /// The value below which that share of the samples lies.
  double At(double share) {
    // Sorts in place, so the order of adding is lost, and needs at least one sample. The index is
    // rounded down: of 1500 samples, a share of 0.99 takes index 1484, and a share of 1 takes the
    // last, which is the maximum. The answer is rounded to two decimals.
    std::ranges::sort(mValues);
    return std::round(mValues.at(static_cast<size_t>(share * (mValues.size() - 1))) * 100) / 100;
  }

 private:
  std::vector<double> mValues;
};

/// Nobody falls, so the battle stays at its busiest.
void KeepBusy(const IngameEnv& env, int frame) {
  for (const auto& fighter : env.unitList) fighter->data->curHp = fighter->data->Hp;
  if (frame % kFramesPerSpell != 0) return;
  // The division counts the casts so far and the remainder wraps round the deck: frame 0 casts the
  // first miracle, the next cast takes the second, and a deck of five starts again at the sixth.
  const auto& deck = UserMiracleDeckData::GetData(DeckType::Me)->itemDataList;
  RoleManager::UseMiracle(deck.at(frame / kFramesPerSpell % deck.size()), SUtil::RandomPick(env.unitList)->position(),
                          true);
}

/// From the request to the scene's first picture.
double TimeLoad(Session& session, std::string_view name, const std::function<void()>& load) {
  // Uses elapsed time rather than processor time, so that waiting during the load counts too.
  const double ms = Measure(CLOCK_MONOTONIC, [&] {
    load();
    session.engine().Frame([&] { session.window().Draw(); });
  });
  fmt::print(stderr, "{}: {:.0f} ms to its first picture\n", name, ms);
  return ms;
}

/// Signs in, and visits each scene outside a battle.
void TimeScenes(Session& session, Samples& loads) {
  session.StartGame();
  session.engine().Frame([&] { session.window().Draw(); });  // The first picture of all also starts the renderer.
  Player player(session);
  for (const Step& step : ReadScript(ScriptsFolder() / "steps/enter.play")) player.Play(step);

  constexpr std::pair<const char*, SceneType> kScenes[] = {
      {"Quest", SceneType::Quest}, {"PvP", SceneType::PvP}, {"Title", SceneType::Title}, {"Lobby", SceneType::Lobby}};
  for (const auto& [name, scene] : kScenes) {
    // Lets the scene before run for two seconds outside the measurement, so that each load starts
    // from a scene already under way.
    session.Simulate(2);
    loads.Add(TimeLoad(session, name, [scene] { GameManager::ChangeSceneDirect(scene); }));
  }
  session.Simulate(2);
}

void Run(SessionOptions options, const Arguments& arguments, Report& report) {
  // At least one frame, because Samples::At cannot answer for an empty list.
  const int frames = std::max(1, std::stoi(arguments.at("--frames")));
  // Copied out now, since the options are moved into the session below.
  const auto [width, height] = options.size;
  options.profile = "veteran";
  Session session(std::move(options));
  session.window();
  Samples loads;
  TimeScenes(session, loads);
  const BattleSetup setup{.areaID = std::stoi(arguments.at("--area")),
                          .stageID = 3,
                          .fighters = {{}, {}, {}, {}},
                          .hasGhost = true,
                          .miracles = {19, 21, 24, 26, 28}};
  loads.Add(TimeLoad(session, "Ingame", [&] { setup.Open(session.engine()); }));
  SceneIngame::instance->StartBattle();
  if (arguments.at("--clip") == "off") ClipcastController::Instance->StopRecording();
  const IngameEnv& env = *IngameEnv::instance;
  SceneRenderer& renderer = *SceneRenderer::current();

  // Only the maximum is raised here; KeepBusy copies it to the current health before the first
  // measured frame.
  for (const auto& fighter : env.unitList) fighter->data->Hp = kEndlessHealth;
  // Counts on through both loops, so the rhythm of the spells is not restarted when the drawing is
  // measured.
  int played = 0;
  const auto play = [&] {
    KeepBusy(env, played++);
    session.Frame();
  };
  const auto draw = [&] { renderer.DrawOffscreen(width, height); };

  // Logic is timed apart from drawing and by this thread's own clock, so that a software renderer's threads and other
  // programs do not count towards it.
  Samples logic, picture, drawCalls;
  for (int frame = 0; frame < frames; ++frame) logic.Add(Measure(CLOCK_THREAD_CPUTIME_ID, play));
  for (int frame = 0; frame < frames; ++frame) {
    // Played but not timed, so that each measured picture shows a new moment of the battle.
    play();
    picture.Add(Measure(CLOCK_MONOTONIC, draw));
    // Has to follow the draw directly, as it reports on the latest one.
    drawCalls.Add(renderer.lastDrawCalls());
  }
  if (!arguments.at("--picture").empty()) session.Screenshot(arguments.at("--picture"));
  report = {{"frames", frames},
            {"fighters", env.livingFighters().size()},
            {"spectators", env.node().GetAllInChildren<UnitCrowd>(false).size()},
            {"logic_ms_p99", logic.At(0.99)},
            {"draw_ms_p50", picture.At(0.5)},
            {"draw_ms_p99", picture.At(0.99)},
            {"draw_calls_max", static_cast<int>(drawCalls.At(1))},
            {"scene_load_ms_max", loads.At(1)}};
}

[[maybe_unused]] const bool kIsRegistered = Register({
    "bench",
    "Times each scene's load, and the logic and the pictures of the busiest battle: four fighters, a rival, a full "
    "stand and spells",
    {{"--frames", "How many to measure", "1500"},
     {"--area", "Whose arena, 1 to 5; the last has the largest crowd", "5"},
     {"--clip", "Whether the clip recorder runs: on or off", "on"},
     {"--picture", "A file for the last picture"}},
    Run,
});

}  // namespace
}  // namespace pomble::drive
