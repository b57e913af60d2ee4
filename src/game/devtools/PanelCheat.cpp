/*
 * Alters a running battle: a slider sets the sub time scale, and a row of buttons per fighter
 * changes that fighter's flags and HP. Bind builds the rows and their handlers once, while Show
 * assigns the fighters, so it has to run when the battle's unit list is filled. The handlers write
 * straight into the fighters' data. Update reads that data back each frame while the controls are
 * shown, to tint the switches and fill in the readout of the chosen fighter.
 */
#include "game/devtools/PanelCheat.h"

#include "game/battle/IngameEnv.h"
#include "game/battle/UnitFighter.h"
#include "game/core/TimeScaleManager.h"
#include "game/data/ConfigData.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

// Fractions of full HP that SetHPFighter steps through. A row's index starts at 0 and moves on
// before use, so the first press gives 75%, then 50%, 10%, 1%, and only then 100%.
constexpr std::array kSetHpList{1.0f, 0.75f, 0.5f, 0.1f, 0.01f};
constexpr int kDeadlyDamage = 999999;
constexpr float kSlowest = 0.25f;
constexpr float kFastest = 3;
// Lands on normal speed: 0.25 + 2.75 * 0.273 = 1.00075, which ChangeSpeed snaps to exactly 1.
constexpr float kNormalSliderValue = 0.273f;

constexpr std::array kBodyNames{"Dynamic", "Kinematic", "Static"};
constexpr std::array kJumpNames{"None", "Jump", "Down"};
constexpr std::array kActionNames{"None",        "Idle",   "MoveNear",  "MoveFar",   "Roll",     "Attack",
                                  "JumpAttack",  "Stiff",  "Knock",     "ThrowItem", "UseSkill", "MoveNearItem",
                                  "MoveFarItem", "Shield", "JumpNear",  "JumpFar",   "Win",      "Crash",
                                  "UseItem",     "Charge", "FlagChange"};
// The tables are indexed by the enums' numeric values. This catches an action added without a
// name, but not one out of order, so the order has to be kept by hand.
static_assert(kActionNames.size() == static_cast<size_t>(UnitAction::MAX));

// HP, speed and stamina come out as "current / full", the other statuses as the one value. Both
// numbers go through the same conversion and format, so they stay comparable.
std::string StatusLine(const UnitFighter& fighter, UnitStatus status) {
  const auto written = [status](float value) {
    return Format(ConfigData::GetStatusFormat(status), ConfigData::GetStatus(status, value));
  };
  const std::map<UnitStatus, float> current{{UnitStatus::Hp, fighter.data->curHp},
                                            {UnitStatus::Speed, fighter.data->curSpeed},
                                            {UnitStatus::Stamina, fighter.data->curStamina}};
  const std::string prefix = current.contains(status) ? written(current.at(status)) + " / " : "";
  return ModuleText::GetStatus(status) + ": " + prefix + written(fighter.GetStatus(status));
}

std::string Readout(const UnitFighter& fighter) {
  const InDataFighter& data = *fighter.data;
  std::string lines = fmt::format("상태: {} / {:.2f}\n위치: {:.2f} / {}\n액션: {}\n버프 개수: {}",
                                  kBodyNames.at(static_cast<int>(fighter.rigid->type())), fighter.rigid->velocity().y,
                                  fighter.footPosition().y, kJumpNames.at(static_cast<int>(data.jumpType)),
                                  kActionNames.at(static_cast<int>(data.curAction)), data.BuffCount());
  // Value 0 is passed over, and so is a status for which ModuleText has no name.
  for (int id = 1; id < static_cast<int>(UnitStatus::MAX); ++id) {
    const auto status = static_cast<UnitStatus>(id);
    if (!ModuleText::GetStatus(status).empty()) lines += "\n" + StatusLine(fighter, status);
  }
  return lines;
}

}  // namespace

POMBLE_COMPONENT(PanelCheat);

void PanelCheat::Bind(Binder& bind) {
  BIND(goCheat, txtToggle, txtSpeed, txtStat, speedSlider);
  BIND_ATTRS(colorOn, colorOff, colorSelect, colorEnemy, colorNormal);
  bind.Click("btnToggle", Guarded([this] { ShowControls(!mIsShow); }));
  bind.Click("btnResetSpeed", Guarded([this] { speedSlider->SetValue(kNormalSliderValue); }));
  bind.Click("btnForceWin", {this, &PanelCheat::ForceWin});
  imgImmortal = bind.Click("btnImmortalAll", {this, &PanelCheat::ImmortalAll})->node().Get<Image>();
  speedSlider->onValueChanged = {this, &PanelCheat::ChangeSpeed};

  std::vector<Ref<Image>> fighterList;
  BIND(fighterList);
  for (const auto& box : fighterList) mRows.push_back({box});
  // The handlers keep references to the rows, so binding waits until all rows are in the vector.
  // Adding a row later could move the storage and leave those references dangling.
  for (Row& row : mRows) BindRow(row);
}

void PanelCheat::BindRow(Row& row) {
  const auto button = [&row](std::string_view name, Action<> action) {
    const auto found = row.imgBox->node().Find(name);
    found->Get<Button>()->onClick = std::move(action);
    return found->Get<Image>();
  };
  // The fighter is read from the row at the click, not at binding, because Show fills it in later.
  // A click on a dead fighter's row does nothing.
  const auto whileAlive = [this, &row](RowAction action) {
    return Guarded([this, &row, action] {
      if (row.fighter->isAlive()) (this->*action)(row);
    });
  };
  row.imgImmortal = button("btnImmortal", whileAlive(&PanelCheat::ImmortalFighter));
  row.imgTired = button("btnTired", whileAlive(&PanelCheat::TiredFighter));
  row.imgStopMove = button("btnStopMove", whileAlive(&PanelCheat::StopMoveFighter));
  button("btnDead", whileAlive(&PanelCheat::DeadFighter));
  row.txtSetHp = button("btnSetHp", whileAlive(&PanelCheat::SetHPFighter))->node().GetInChildren<Text>();
  // A second click on the same row clears the choice. There is no check for life here, so a dead
  // fighter can still be read out.
  row.imgStat =
      button("btnStat", Guarded([this, &row] { mTargetUnit = mTargetUnit == row.fighter ? nullptr : row.fighter; }));
}

// A row keeps its fighter, although the battle shuffles its list for each round.
void PanelCheat::Show() {
  const IngameEnv& env = *IngameEnv::instance;
  SetActive(true);
  ShowControls(mIsShow);
  speedSlider->SetValue(kNormalSliderValue);
  for (size_t i = 0; i < mRows.size(); ++i) {
    Row& row = mRows[i];
    // Rows beyond the number of units get no fighter and are hidden, which also keeps their
    // handlers from being clicked with a null fighter.
    row.fighter = i < env.unitList.size() ? env.unitList[i] : nullptr;
    row.imgBox->SetActive(static_cast<bool>(row.fighter));
    row.imgBox->color = row.fighter == env.selectFighter  ? colorSelect
                        : row.fighter == env.enemyFighter ? colorEnemy
                                                          : colorNormal;
  }
}

void PanelCheat::ShowControls(bool isShown) {
  mIsShow = isShown;
  goCheat->SetActive(isShown);
  txtToggle->SetText(isShown ? "숨김" : "표시");
}

// The switches show the fighters' own flags, so they stay true when a new round resets those.
void PanelCheat::Update() {
  if (!mIsShow) return;
  const auto light = [this](const Ref<Image>& image, bool isOn) { image->color = isOn ? colorOn : colorOff; };
  light(imgImmortal, mIsImmortal);
  for (const Row& row : mRows) {
    if (!row.fighter) continue;
    light(row.imgImmortal, row.fighter->data->isImmortal);
    light(row.imgTired, row.fighter->data->isTired);
    light(row.imgStopMove, !row.fighter->data->isMovable);
    light(row.imgStat, row.fighter == mTargetUnit);
  }
  txtStat->SetText(mTargetUnit ? Readout(*mTargetUnit) : "");
}

// Speeds strictly between 0.9 and 1.1 snap to 1, so normal speed is easy to hit by hand. The
// percentage is cut, not rounded: a slider at 0.5 gives 1.625 and shows 162%.
void PanelCheat::ChangeSpeed(float sliderValue) {
  float speed = Lerp(kSlowest, kFastest, sliderValue);
  if (speed > 0.9f && speed < 1.1f) speed = 1;
  TimeScaleManager::SetSubTimeScale(speed);
  txtSpeed->SetText(fmt::format("{}%", static_cast<int>(speed * 100)));
}

bool PanelCheat::AreAllImmortal() const {
  // Rows without a fighter count as immortal, or they would hold the common switch off in a small
  // battle.
  return std::ranges::all_of(mRows, [](const Row& row) { return !row.fighter || row.fighter->data->isImmortal; });
}

void PanelCheat::ImmortalAll() {
  mIsImmortal = !mIsImmortal;
  // Sets the same value on all the living instead of flipping each, so mixed flags become equal.
  // The dead keep theirs.
  for (const auto& fighter : IngameEnv::instance->livingFighters()) fighter->data->isImmortal = mIsImmortal;
}

void PanelCheat::ForceWin() {
  for (Row& row : mRows) {
    // Life is checked here because this path calls DeadFighter directly, without the check that
    // the row's button makes.
    if (row.fighter && row.fighter != IngameEnv::instance->selectFighter && row.fighter->isAlive()) DeadFighter(row);
  }
}

void PanelCheat::ImmortalFighter(Row& row) {
  row.fighter->data->isImmortal = !row.fighter->data->isImmortal;
  // Keeps the common switch in step: clearing one fighter's flag turns it off, and setting the
  // last missing one turns it on.
  mIsImmortal = AreAllImmortal();
}

void PanelCheat::TiredFighter(Row& row) { row.fighter->data->isTired = !row.fighter->data->isTired; }
void PanelCheat::StopMoveFighter(Row& row) { row.fighter->data->isMovable = !row.fighter->data->isMovable; }

void PanelCheat::DeadFighter(Row& row) {
  // Immortality is lifted before the blow, through ImmortalFighter so that the common switch
  // follows.
  if (row.fighter->data->isImmortal) ImmortalFighter(row);
  row.fighter->Damaged(kDeadlyDamage, true, nullptr);
}

void PanelCheat::SetHPFighter(Row& row) {
  row.hpIndex = (row.hpIndex + 1) % kSetHpList.size();
  const float fraction = kSetHpList[row.hpIndex];
  row.txtSetHp->SetText(Format("HP\n{0:F0}%", fraction * 100));
  // The fraction is of the full HP status, not of what is left, so a press can heal as well as
  // hurt. With a full HP of 200, index 1 sets 150.
  row.fighter->data->curHp = fraction * row.fighter->GetStatus(UnitStatus::Hp);
}

}  // namespace pomble
