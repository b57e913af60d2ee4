/*
 * Checks the texts and numbers that the selection screens show for decks, fighters, arena rules,
 * leagues and favorability. The fixture signs a player in first, because the screens draw on the
 * signed-in user's records. A test then builds one prefab on the canvas, feeds it through SetData
 * and reads the result back by node path. Many expectations are computed from the same data tables
 * the screens use, while text ids, line counts and sizes are fixed here.
 */
#include "game/collection/ViewDataFighterCollectionInfo.h"
#include "game/collection/selection/DialogArenaRole.h"
#include "game/collection/selection/DialogFighterInfo.h"
#include "game/collection/selection/ItemFighterInfo.h"
#include "game/collection/selection/ItemLeagueInfo.h"
#include "game/data/Data_Ghost.h"
#include "game/data/Data_League.h"
#include "game/data/Data_PvPTier.h"
#include "game/data/Data_TribeFavorability.h"
#include "game/data/Data_UserLevel.h"
#include "game/state/UserAreaData.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserFighterData.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/state/UserTotemDeckData.h"
#include "game/totem/cards/ItemPlayerInfo.h"
#include "support/ShellTest.h"

namespace pomble {
namespace {

// The tests need a ghost whose totems add attack: one expects its value to begin with '+', another
// expects a number to rise because of it.
constexpr int kStrongRival = 40;

class SelectionTest : public ShellTest {
 protected:
  SelectionTest() { SignIn(); }

  static std::string TextIn(NodeArg node, std::string_view path) { return node->Find(path)->Get<Text>()->text(); }

  static std::vector<std::string> RulesIn(NodeArg dialog) {
    std::vector<std::string> lines;
    // The dialog keeps rows it does not need switched off. Skipping them lets a test call SetData
    // on the same dialog again and count only the rows of the latest call.
    for (const auto& line : dialog->FindAll("goRoleList")) {
      if (line->activeSelf()) lines.push_back(TextIn(line, "txtRoleList"));
    }
    return lines;
  }

  Ref<ItemPlayerInfo> CardOf(DeckType deck) {
    const auto card = InstantiateText("<PlayerCard/>", canvas())->Get<ItemPlayerInfo>();
    // The deck type selects both the totem deck and the miracle deck, so CreateGhostDeck has to
    // run before a card is made for DeckType::Ghost.
    card->SetData(UserTotemDeckData::GetData(deck), UserMiracleDeckData::GetData(deck), nullptr, true);
    return card;
  }
};

TEST_F(SelectionTest, EachCardKeepsItsOwnNumbersWhenItsGroupsRedraw) {
  Data_Ghost::CreateGhostDeck(kStrongRival);
  const auto mine = CardOf(DeckType::Me);
  const auto rivals = CardOf(DeckType::Ghost);
  mine->OnClick_Toggle();
  // The rivals' card is switched off while the groups of the other one are folded and opened, and
  // must still hold its own numbers afterwards.
  rivals->SetActive(false);
  Frames(2);

  const auto attackOf = [](NodeArg card) { return card->FindAll("statusGroupList").at(1); };
  const auto group = attackOf(mine);
  // The group starts open, so the first tap folds it to 28 and the second opens it to 28 + 4 * 24
  // + 8 = 132.
  Tap(group->Find("btnFold"));
  EXPECT_EQ(group->size().y, 28);
  Tap(group->Find("btnFold"));
  EXPECT_EQ(group->size().y, 28 + 4 * 24 + 8);
  EXPECT_EQ(TextIn(group, "txtStatusValues"), "0");
  EXPECT_TRUE(TextIn(attackOf(rivals), "txtStatusValues").starts_with('+'));
  EXPECT_FALSE(mine->node().Find("imgLight")->activeSelf());
  EXPECT_TRUE(rivals->node().Find("imgLight")->activeSelf());
}

TEST_F(SelectionTest, TotemsCountOnlyForTheirOwnFighterAndWhileSwitchedOn) {
  Data_Ghost::CreateGhostDeck(kStrongRival);
  const auto info = Instantiate<ItemFighterInfo>("Select/FighterInfo", canvas());
  const auto fighter = UserFighterData::GetData(11, 1);
  // Calls SetData before each reading, so the number reflects the current totem switch and ghost
  // fighter. plainText is used because stoi throws when markup stands before the digits.
  const auto attack = [&] {
    info->SetData(fighter);
    return std::stoi(info->node().Find("txtAtkValue")->Get<Text>()->plainText());
  };
  const int own = attack();
  info->OnClick_ToggleTotem();
  EXPECT_EQ(attack(), own);
  // The fighter and the switch stay as they were, so only his becoming the ghost's fighter can
  // explain the rise.
  UserFighterData::SetGhostFighter(fighter);
  EXPECT_GT(attack(), own);
  info->OnClick_ToggleTotem();
  EXPECT_EQ(attack(), own);
}

TEST_F(SelectionTest, RulesNameTheHazardAndTheCrowdWhereTheyApply) {
  const auto dialog = Instantiate<DialogArenaRole>("Panel/DialogArenaRole", canvas());
  struct Case {
    int league;
    bool isTierUp;
    size_t lines;
    int hazard;
  };
  // A tier-up match shows one rule fewer than an ordinary one of the same league, 3 against 4 for
  // league 7. A hazard of 0 marks a league with no such line.
  for (const Case c : {Case{7, false, 4, 681}, {1, false, 2, 0}, {7, true, 3, 681}, {20, false, 3, 585}}) {
    SCOPED_TRACE(c.league);
    const auto league = Data_League::GetData(c.league);
    const UserAreaStageRecord stage{.AreaID = league->AreaID, .StageID = league->Grade, .LeagueID = c.league};
    dialog->SetData(MakeShared<UserAreaStageData>(stage), c.isTierUp);
    const auto lines = RulesIn(dialog);
    // Stops here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines[1], ModuleText::GetFormat(583, c.isTierUp ? league->TierUpRound : league->Round));
    if (c.hazard != 0) EXPECT_EQ(lines[2], ModuleText::Get(c.hazard));
  }
  dialog->SetData(Data_PvPTier::GetData(1));
  EXPECT_EQ(RulesIn(dialog).size(), 2u);
}

TEST_F(SelectionTest, LeagueRowsFollowThePlayersLeagueAndFollowers) {
  const auto row = Instantiate("Panel/DialogAreaInfo", canvas())->GetInChildren<ItemLeagueInfo>();
  const auto league = Data_League::GetData(2);
  // The target comes from the level just before TierUpLevel: its total is what the player must
  // reach, and its NeedFollower is the figure after the slash.
  const auto level = Data_UserLevel::GetData(league->TierUpLevel - 1);
  const auto standing = [&](int playersLeague, int followersShort) {
    // With 1 follower short the row reads NeedFollower - 1; with the whole total short the player
    // has none, and the row stops at 0 instead of going negative. A shortfall of -50 means 50 more
    // than needed.
    UserInfoData::me()->Follower = level->TotalFollower - followersShort;
    row->SetData(*league, MakeShared<UserAreaData>(UserAreaRecord{.AreaID = 1, .LeagueID = playersLeague}));
    return TextIn(row, "txtDesc");
  };
  EXPECT_EQ(standing(1, 0), "-");
  EXPECT_EQ(standing(2, 1), Format("{0} / {1}", level->NeedFollower - 1, level->NeedFollower));
  EXPECT_EQ(standing(2, level->TotalFollower), Format("0 / {0}", level->NeedFollower));
  EXPECT_EQ(standing(2, -50), ModuleText::Get(564));
  EXPECT_EQ(standing(3, 1), ModuleText::Get(624));
  row->SetData(*league, nullptr);
  EXPECT_EQ(TextIn(row, "txtDesc"), "-");
}

TEST_F(SelectionTest, FighterDialogHidesAStrangerAndNeedsNoLobby) {
  const auto dialog = Instantiate<DialogFighterInfo>("Panel/DialogFighterInfo", canvas());
  dialog->SetData(ViewDataFighterCollectionInfo::GetData(1, 1, false));
  dialog->ShowDialog();
  EXPECT_EQ(TextIn(dialog, "descText"), "???");
  EXPECT_EQ(dialog->node().Find("imgMask")->Get<Image>()->color, Color::Rgb(0));

  const auto& levels = Data_TribeFavorability::list();
  // The bar moves in steps: one point below the threshold of levels[1] it has no width, on the
  // threshold it is 56 wide, and a huge value stops at 200.
  for (const auto [exp, width] : {std::pair(levels[1]->NeedExp - 1, 0), {levels[1]->NeedExp, 56}, {1'000'000, 200}}) {
    dialog->SetFavorabilityGuage(exp);
    EXPECT_NEAR(dialog->node().Find("rtFavorabilityGuage")->size().x, width, 0.01) << exp;
  }

  // No lobby scene was built, so going back has to work with the dialog alone.
  dialog->BackPress();
  Simulate(0.2f);
  EXPECT_FALSE(dialog->isShow());
}

}  // namespace

}  // namespace pomble
