/*
 * Builds the achievement list out of a map of percents. Open makes one Standing for each row of
 * kLooks, sorts them and hands them to the scroll, whose cells draw them through DisplayItem. The
 * number of an AchieveType ties it all together: it finds the service's id, the row of kLooks and
 * the text of the name.
 */
#include "game/services/DialogAchievements.h"

#include <algorithm>

#include "game/net/Infra.h"
#include "game/ui/ModuleText.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {
namespace {

constexpr int kUnlockedPercent = 100;
/// The names follow it in the order of AchieveType.
constexpr int kTextFirstName = 22300;
// The 35 names take 22300 to 22334, so five more achievements fit before the goal texts begin
// here.
constexpr int kTextPromotion = 22340;
constexpr int kTextMiracles = 22341;
constexpr int kTextArea = 22342;
constexpr int kTextCoinBox = 22343;
constexpr int kTextGrade = 22344;
constexpr int kTextFloors = 22345;
constexpr int kTextWins = 22346;
constexpr int kTextLosses = 22347;
constexpr int kTextFollowers = 22348;
constexpr int kTextTotems = 22349;
constexpr int kTextWait = 22350;
constexpr int kTextHurry = 22351;
constexpr int kTextShare = 22352;
constexpr int kTextNoMiracle = 22353;
constexpr int kTextLongRound = 22354;

// How one achievement looks: its icon, the text of its goal and the value put into that text.
struct Look {
  const char* icon;
  int goalKey;
  /// A count, an area or a totem grade.
  int goal = 0;
};

/// In the order of AchieveType.
constexpr Look kLooks[]{
    {"icons/tier/4", kTextPromotion},
    {"icons/achievement/3", kTextMiracles, 5},
    {"icons/achievement/3", kTextMiracles, 10},
    {"icons/area/1", kTextArea, 1},
    {"icons/area/2", kTextArea, 2},
    {"icons/area/3", kTextArea, 3},
    {"icons/goods/10", kTextCoinBox, 2},
    {"icons/goods/11", kTextCoinBox, 4},
    {"icons/goods/12", kTextCoinBox, 6},
    {"totem/1/mask_2", kTextGrade, 2},
    {"totem/1/mask_3", kTextGrade, 3},
    {"totem/1/mask_4", kTextGrade, 4},
    {"icons/achievement/4", kTextFloors, 2},
    {"icons/achievement/4", kTextFloors, 3},
    {"ui/icon/swords", kTextWins, 10},
    {"ui/icon/trophy", kTextWins, 100},
    {"ui/icon/crown", kTextWins, 500},
    {"ui/icon/shield", kTextLosses, 10},
    {"icons/reward/2", kTextFollowers, 100},
    {"icons/reward/2", kTextFollowers, 1000},
    {"icons/reward/2", kTextFollowers, 5000},
    {"icons/reward/2", kTextFollowers, 10000},
    {"icons/achievement/6", kTextTotems, 10},
    {"icons/achievement/6", kTextTotems, 50},
    {"icons/achievement/6", kTextTotems, 100},
    {"icons/achievement/6", kTextTotems, 500},
    {"ui/icon/clock", kTextWait},
    {"icons/achievement/2", kTextHurry},
    {"ui/icon/heart", kTextShare},
    {"icons/achievement/12", kTextNoMiracle},
    {"ui/icon/clock", kTextLongRound},
    {"icons/achievement/4", kTextFloors, 4},
    {"icons/achievement/4", kTextFloors, 5},
    {"icons/area/4", kTextArea, 4},
    {"icons/area/5", kTextArea, 5},
};
// Only the length is checked, so two rows in the wrong order would still compile and show each
// other's icon and goal. A member added after FlamesMaster must be named here too.
static_assert(std::size(kLooks) == static_cast<size_t>(AchieveType::FlamesMaster) + 1);

// Areas and totem grades are put in by name, other goals as a number: {kTextArea, 3} asks
// GetAreaName(3), while {kTextWins, 100} passes 100 itself.
std::string GoalText(const Look& look) {
  if (look.goalKey == kTextArea) return ModuleText::GetFormat(look.goalKey, ModuleText::GetAreaName(look.goal));
  if (look.goalKey == kTextGrade) return ModuleText::GetFormat(look.goalKey, ModuleText::GetTotemGrade(look.goal));
  return ModuleText::GetFormat(look.goalKey, look.goal);
}

// One row of the list. The achievement is the AchieveType as a number and must stay a valid index
// into kLooks; the percent is at most 100.
struct Standing {
  int achievement;
  int percent;
};

class ServiceAchievementCell : public Component, public ISUIScrollItem<Standing> {
 public:
  // Sets every widget whatever the state, so nothing of a row shown earlier stays in the cell.
  void DisplayItem(const Standing& row) override {
    const Look& look = kLooks[row.achievement];
    const bool isUnlocked = row.percent >= kUnlockedPercent;
    imgIcon->sprite = Sprite::Get(look.icon);
    imgIcon->grey = isUnlocked ? 0 : 1;
    // Achievement 14, the first one for wins, takes its name from text 22314.
    ModuleText::Set(txtName, kTextFirstName + row.achievement);
    txtGoal->SetText(GoalText(look));
    goUnlocked->SetActive(isUnlocked);
    goProgress->SetActive(!isUnlocked);
    // Without the cast this would be a division of integers, and the bar would stay empty until
    // 100.
    imgFill->fillAmount = static_cast<float>(row.percent) / kUnlockedPercent;
    txtPercent->SetText(Format("{0}%", row.percent));
  }

 private:
  void Bind(Binder& bind) override { BIND(imgIcon, imgFill, txtName, txtGoal, txtPercent, goUnlocked, goProgress); }

  Ref<Image> imgIcon, imgFill;
  Ref<Text> txtName, txtGoal, txtPercent;
  Ref<Node> goUnlocked, goProgress;
};

}  // namespace

POMBLE_COMPONENT(ServiceAchievementCell);
POMBLE_COMPONENT(DialogAchievements);

void DialogAchievements::Bind(Binder& bind) { BIND(scroll, txtCount); }

void DialogAchievements::Open(const std::map<std::string, int>& progress) {
  std::vector<Standing> rows;
  for (int i = 0; i < std::ssize(kLooks); ++i) {
    const auto found = progress.find(Infra::GetAchieveID(static_cast<AchieveType>(i)));
    // An achievement the map does not know counts as 0. The cap matters for the count below, which
    // looks for exactly 100.
    rows.push_back({i, found == progress.end() ? 0 : std::min(found->second, kUnlockedPercent)});
  }
  // A stable sort keeps achievements of equal percent in the order of AchieveType.
  std::ranges::stable_sort(rows, std::greater{}, &Standing::percent);

  DialogAchievements& sheet = Make<DialogAchievements>("Panel/DialogAchievements");
  // The count comes before SetData, since rows is moved away there.
  sheet.txtCount->SetText(
      Format("{0} / {1}", std::ranges::count(rows, kUnlockedPercent, &Standing::percent), rows.size()));
  sheet.scroll->SetData(std::move(rows));
  sheet.scroll->UpdateAll();
}

}  // namespace pomble
