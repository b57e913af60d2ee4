/*
 * Plays a script in one session and, at each "restart" with steps left after it, runs this program
 * again to play the rest. The two runs share the data folder, and what else must survive goes
 * along as JSON in --resume. Each run reads the whole script anew and goes on at the saved index.
 */
#include "drive/Player.h"
#include "drive/Sight.h"
#include "drive/Subprocess.h"
#include "game/Game.h"

namespace pomble::drive {
namespace {

/// What a script carries over a restart of the game.
struct Progress {
  // An index into the steps without the "profile" and "scene" lines. It fits the next run only
  // because that run takes the same lines out before playing.
  size_t step = 0;
  std::map<std::string, std::string> remembered;
  std::string device;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Progress, step, remembered, device)
};

/// Removes the lines that say how to start, such as "profile veteran", and answers the last one's argument.
std::string TakeSetting(std::vector<Step>& steps, std::string_view name) {
  std::string value;
  std::erase_if(steps, [&](const Step& step) {
    const bool isSetting = step.words.size() == 2 && step.words[0] == name;
    if (isSetting) value = step.words[1];
    return isSetting;
  });
  return value;
}

/// Plays on to the end or to a restart, and answers whether steps are left.
bool PlayOneStart(Player& player, const std::vector<Step>& steps, Progress& progress, Report& report) {
  player.remembered = progress.remembered;
  for (int played = 0; progress.step < steps.size();) {
    // The index moves on before the step is played, so a restart at index 4 saves 5, and the next
    // run does not meet the same restart again.
    const Step& step = steps[progress.step++];
    if (step.words[0] == "restart") {
      progress.device = step.words.size() > 1 ? step.words[1] : "";
      break;
    }
    try {
      player.Play(step);
    } catch (const Failure&) {
      fmt::print(stderr, "{}", DescribeScreen());
      if (!player.galleryFolder.empty()) player.session.Screenshot(player.galleryFolder / "failure.png");
      throw;
    }
    report.update({{"steps", ++played}, {"screens", player.screens}, {"overflows", player.overflows}});
  }
  progress.remembered = player.remembered;
  return progress.step < steps.size();
}

void Run(SessionOptions options, const Arguments& arguments, Report& report) {
  std::vector<Step> steps = ReadScript(arguments.at("file"));
  const std::string profile = TakeSetting(steps, "profile");
  const std::string scene = TakeSetting(steps, "scene");
  const ScratchFolder scratch;
  if (options.profile.empty()) options.profile = profile;
  // The scratch folder belongs to this function rather than to the session, so it outlasts both
  // the session and the run that follows, which gets its path through ToArguments.
  if (options.dataFolder.empty()) options.dataFolder = scratch.path();
  const std::string& resume = arguments.at("--resume");
  Progress progress = resume.empty() ? Progress() : nlohmann::json::parse(resume).get<Progress>();
  options.device = progress.device;
  report["steps"] = 0;
  {
    Session session(options);
    scene.empty() ? session.StartGame() : StartDeveloperScene(scene);
    session.Frame();
    Player player(session);
    player.galleryFolder = arguments.at("--pictures");
    if (!PlayOneStart(player, steps, progress, report)) return;
    // The next session starts its clock this much late, so time goes on over the restart. The
    // block then closes this session before the next run opens the same files.
    options.elapsed = Clock::Steady();
  }

  std::vector<std::string> again = options.ToArguments();
  again.insert(again.end(), {"script", arguments.at("file"), "--pictures", arguments.at("--pictures"), "--resume",
                             nlohmann::json(progress).dump()});
  Absorb(report, RunSelf(again));
}

[[maybe_unused]] const bool kIsRegistered = Register({
    "script",
    "Plays an input script",
    {{"file", "The script"},
     {"--pictures", "A folder for a picture of each screen that the script names, and of a failure"},
     {"--resume", "Where to go on after a restart; set by the script itself"}},
    Run,
});

}  // namespace
}  // namespace pomble::drive
