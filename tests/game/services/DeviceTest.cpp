/*
 * Covers what the game passes to the device: notifications scheduled on going to the background,
 * addresses handed to an opener, the attribution log and recorded clips. DeviceTest sets both
 * clocks to a fixed date and lets tests put hooks in place of the presenter and the opener. Its
 * Minimise sends a resume and a pause, then reads what is pending as delays in seconds. ClipTest
 * needs no account; it feeds the recorder numbered pictures or lets it copy from an offscreen
 * window.
 */
#include <gmock/gmock.h>

#include "engine/app/Window.h"
#include "engine/io/DataFolder.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_CoinBox.h"
#include "game/data/Data_TotemBox.h"
#include "game/net/AttribEventLogger.h"
#include "game/net/Infra.h"
#include "game/net/NetworkConfig.h"
#include "game/state/ServerClock.h"
#include "game/state/UserAreaData.h"
#include "platform/ClipRecorder.h"
#include "platform/Handset.h"
#include "platform/LocalNotifications.h"
#include "support/ShellTest.h"

namespace pomble {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class DeviceTest : public ShellTest {
 protected:
  DeviceTest() {
    Clock::UseVirtual(std::chrono::sys_days(2027y / 3 / 1));
    // Set to the same instant as Clock, because dates are given in server time while the delays
    // are measured against Clock.
    ServerClock::Set(std::chrono::sys_days(2027y / 3 / 1));
    GameManager::currentScene = SceneType::Lobby;
    me.Level = 10;
    me.CoinBoxLevel = 5;
    UserAreaData::SetData(UserAreaRecord{.AreaID = 1, .LeagueID = 10});
    me.LastGetCoinDate = ServerClock::Now();
  }
  ~DeviceTest() override {
    // The hooks are static and capture locals of the test body by reference, so they must not
    // outlive the test.
    LocalNotifications::presenter = nullptr;
    Handset::urlOpener = nullptr;
  }

  /// The seconds until each notification after the game has gone to the background.
  std::map<NotiType, int> Minimise() {
    // Comes back to the foreground first, so that a second call in one test is again a real move
    // to the background.
    Send(InputEvent::Kind::Resume);
    Send(InputEvent::Kind::Pause);
    std::map<NotiType, int> delays;
    for (const auto& [id, notification] : LocalNotifications::pending()) {
      delays[static_cast<NotiType>(id)] =
          std::chrono::round<std::chrono::seconds>(notification.due - Clock::Now()).count();
    }
    return delays;
  }
  void Send(InputEvent::Kind kind) {
    Input::Push({kind});
    Frames(1);
  }

  // Initialised before the constructor's body runs, which is why the body can already fill in the
  // account.
  UserInfoData& me = SignIn();
};

TEST_F(DeviceTest, OnlyWhatIsStillAheadIsScheduled) {
  const auto box = Data_TotemBox::max();
  me.TotemBoxID = box->BoxLevel;
  me.TotemBoxCount = 3;
  me.TotemBoxCreateDate = ServerClock::Now() - 100s;
  EXPECT_THAT(Minimise(), IsEmpty()) << "no followers, no materials in work, and the ticket is there already";

  me.Follower = 5000;
  me.TotemBoxMat2 = 1;
  // The half second leaves room for the frames that Minimise runs, so the delay still comes to
  // 3600.
  me.DailyTicketDate = ServerClock::Now() + 3600500ms;
  // Guards the division on the next line against a rate of 0.
  ASSERT_GE(ConfigData::GetCoinPerSec(1), 1);
  const int fillTime = Data_CoinBox::GetData(me.CoinBoxLevel)->MaxCoin / ConfigData::GetCoinPerSec(1);
  // Three boxes take 3 * CoolTime from the creation date, and 100 seconds of that are already
  // over.
  EXPECT_THAT(Minimise(),
              ElementsAre(Pair(NotiType::CoinBox, fillTime), Pair(NotiType::TotemBox, 3 * box->CoolTime - 100),
                          Pair(NotiType::DailyTicket, 3600)));

  // A day's coins have filled the box, so there is nothing ahead to announce; the totem box drops
  // out through its setting, which leaves the ticket.
  me.LastGetCoinDate -= 24h;
  Infra::SetNotiEnabled(NotiType::TotemBox, false);
  EXPECT_THAT(Minimise(), ElementsAre(testing::Key(NotiType::DailyTicket)));
}

TEST_F(DeviceTest, ANotificationIsShownOnceUnlessThePlayerIsBackBefore) {
  int shown = 0;
  LocalNotifications::presenter = [&](const std::string&, const std::string&) { ++shown; };
  me.DailyTicketDate = ServerClock::Now() + 3s;
  Minimise();
  Send(InputEvent::Kind::Resume);
  Simulate(4);
  EXPECT_EQ(shown, 0);

  // Four seconds have gone by, so the first date is past and a new one is needed.
  me.DailyTicketDate = ServerClock::Now() + 3s;
  Minimise();
  Simulate(4);
  EXPECT_EQ(shown, 1);
}

TEST_F(DeviceTest, AnUnsetAddressSaysSoAndAMailCannotBeGivenFurtherFields) {
  std::vector<std::string> opened;
  Handset::urlOpener = [&](const std::string& url) { opened.push_back(url); };
  NetworkConfig::MAIL_TO.clear();
  Infra::SendEmail("Help", "");
  Frames(5);
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_THAT(Overlay("moduleToast")->GetAllInChildren<Text>(false), SizeIs(1));

  NetworkConfig::MAIL_TO = "help@game.example";
  Infra::SendEmail("a b+&cc=x", "한");
  // The '&' and '=' of the subject are escaped, so "&cc=x" stays text and cannot become a field of
  // its own. The body is escaped byte by byte as UTF-8.
  EXPECT_THAT(opened, ElementsAre(StartsWith("mailto:help@game.example?subject=a%20b%2B%26cc%3Dx&body=%ED%95%9C%0A")));
}

TEST_F(DeviceTest, AttributionEventsAreAppendedToTheLocalLog) {
  AttribEventLogger::EventAdWatch();
  AttribEventLogger::EventPurchase(4.99, "USD");
  // The expression must match the whole file, so the second event has to follow the first and not
  // replace it.
  EXPECT_THAT(DataFolder::Read(Attribution::kLogFile), Optional(MatchesRegex(".* adw001\n.* iap001 4.99 USD\n")));
}

class ClipTest : public EngineTest {
 protected:
  /// Frames tell their number by their width.
  void Record(int count) {
    for (int i = 0; i < count; ++i) recorder->AddFrame(std::make_shared<Picture>(Picture{.width = ++recorded}));
  }
  std::pair<int, int> kept() const {
    // at(0) throws on an empty clip, before back() could be called on it.
    const auto frames = recorder->GetClip("a").frames;
    return {frames.at(0)->width, frames.back()->width};
  }

  const RecordingConfig config{
      .recordingId = "a", .maxFrames = 10, .playbackFrameRate = 10, .captureFrameRate = 24, .peakLocation = 0.7f};
  Ref<ClipRecorder> recorder = ClipRecorder::instance();
  int recorded = 0;
};

TEST_F(ClipTest, KeepsTheLastFramesOrThoseAroundTheLatestScore) {
  recorder->Start(config);
  Record(25);
  EXPECT_THAT(kept(), Pair(16, 25));
  recorder->AddScore(50);
  Record(25);
  // With a peak at 0.7 of 10 frames, 7 run up to and include the score at 25, which gives 19 to
  // 25, and 3 follow it, 26 to 28.
  EXPECT_THAT(kept(), Pair(19, 28));

  recorder->Pause();
  // Start after a pause carries on, whereas the Start after Stop further down begins an empty
  // recording.
  recorder->Start(config);
  recorder->AddScore(50);
  Record(1);
  recorder->Stop();
  // Seven frames up to the score at 50 and three after would be 44 to 53, but recording ends at
  // 51, so the window slides back to 42.
  EXPECT_THAT(kept(), Pair(42, 51)) << "a pause loses nothing, and a score just before the end counts";
  EXPECT_THAT(recorder->GetClip("b").frames, IsEmpty());

  VideoClip clip = recorder->GetClip("a");
  clip.lastFrameDelay = 500;
  // Ten frames at 10 a second last 1 second and the last one is held 500 milliseconds more, so the
  // loop is 1.5 seconds long: 1.45 still shows the last frame, and 1.55 is back at the first.
  EXPECT_EQ(clip.FrameAt(1.45)->width, 51);
  EXPECT_EQ(clip.FrameAt(1.55)->width, 42);

  recorder->Start(config);
  Simulate(1);
  EXPECT_THAT(recorder->GetClip("a").frames, IsEmpty()) << "a new recording, and there is no window";
}

TEST_F(ClipTest, CopiesWhatIsDrawnAndKeepsTimeWhenPicturesAreSkipped) {
  Window window({.offscreen = true});
  Camera::main().background = Color::Rgb(0xff0000);
  RecordingConfig longer = config;
  // The usual limit of 10 would hide how many frames were taken.
  longer.maxFrames = 100;
  recorder->Start(longer);
  for (int frame = 0; frame < 2 * Time::kFramesPerSecond; ++frame) {
    Frames(1);
    if (frame < 10) window.Draw();
  }
  const VideoClip clip = recorder->GetClip("a");
  // Two seconds at 24 a second come to about this many, although the window draws during only the
  // first 10 frames; the times without a fresh picture must be filled as well.
  ASSERT_THAT(clip.frames, SizeIs(47));
  EXPECT_EQ(clip.frames[0]->height, 180);
  EXPECT_THAT(std::span(clip.frames[0]->pixels).first(4), ElementsAre(255, 0, 0, 255));
}

}  // namespace
}  // namespace pomble
