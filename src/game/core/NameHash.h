/*
 * Gives the code one spelling for each name it hands to the engine as text. The constants hold the
 * names themselves and not hash values, so the compiler can catch a wrong constant but not a wrong
 * string. As inline variables, they can be included by many source files without clashing
 * definitions.
 */
#pragma once

#include <string_view>

/// The names by which code asks for animator states and physics layers.
namespace pomble::NameHash {

// The text must equal the state's name letter for letter, so renaming a state means changing its
// string here as well.
inline constexpr std::string_view ANIM_TITLE_IMPACT = "UI_TitleLogo_Impact";
inline constexpr std::string_view ANIM_SMITH_WORK = "Smith_Work";
inline constexpr std::string_view ANIM_SMITH_HARDWORK = "Smith_HardWork";
inline constexpr std::string_view ANIM_SMITH_IDLE = "Smith_Idle";
inline constexpr std::string_view ANIM_SMITH_COMPLETE = "Smith_Complete";
inline constexpr std::string_view ANIM_SMITH_MOVE = "Smith_Move";
inline constexpr std::string_view ANIM_SMITH_MOVEEND = "Smith_MoveEnd";
inline constexpr std::string_view ANIM_SHAMAN_IDLE = "Shaman_Idle";
inline constexpr std::string_view ANIM_SHAMAN_MOVE = "Shaman_Move";
// In a talk, DialogScenario plays this one for the mascot alone, the release for a speaker still
// on show when a line begins, and the disappearance at the end, where it waits for the animation
// before hiding the speaker.
inline constexpr std::string_view ANIM_CHAR_APPEAR = "UI_CharacterBase_Appear";
inline constexpr std::string_view ANIM_CHAR_DISAPPEAR = "UI_CharacterBase_Disappear";
inline constexpr std::string_view ANIM_CHAR_PRESS = "UI_CharacterBase_Press";
inline constexpr std::string_view ANIM_CHAR_RELEASE = "UI_CharacterBase_Release";
// These differ from the Smith_ states above by their prefix: "UI_Smith_Work" and "Smith_Work" are
// separate names, and one cannot stand in for the other.
inline constexpr std::string_view ANIM_UISMITH_WORK = "UI_Smith_Work";
inline constexpr std::string_view ANIM_UISMITH_HARDWORK = "UI_Smith_HardWork";
inline constexpr std::string_view ANIM_UISMITH_IDLE = "UI_Smith_Idle";
inline constexpr std::string_view ANIM_UISMITH_COMPLETE = "UI_Smith_Complete";
// The spelling "Apeear" is part of the name that is looked up. The four states go together by
// side: a box opened with the left one is closed with ANIM_TUTOBOX_DISLEFT.
inline constexpr std::string_view ANIM_TUTOBOX_LEFT = "UI_TutorialTalkBox_Apeear_Left";
inline constexpr std::string_view ANIM_TUTOBOX_RIGHT = "UI_TutorialTalkBox_Apeear_Right";
inline constexpr std::string_view ANIM_TUTOBOX_DISLEFT = "UI_TutorialTalkBox_Disappear_Left";
inline constexpr std::string_view ANIM_TUTOBOX_DISRIGHT = "UI_TutorialTalkBox_Disappear_Right";
inline constexpr std::string_view ANIM_TALKBOX_IDLE = "UI_TalkBox_Idle";
inline constexpr std::string_view ANIM_TALKBOX_COMPLETE = "UI_TalkBox_Complete";
inline constexpr std::string_view ANIM_TALKBOX_APPEAR = "UI_TalkBox_Appear";
inline constexpr std::string_view ANIM_TALKBOX_DISAPPEAR = "UI_TalkBox_Disappear";
inline constexpr std::string_view ANIM_LEVELUP_APPEAR = "UI_LevelUp_Appear";
inline constexpr std::string_view ANIM_LEVELUP_DISAPPEAR = "UI_LevelUp_Disappear";
inline constexpr std::string_view ANIM_ADS_APPEAR = "UI_AdsStone_Appear";
// One state with a name of its own, not ANIM_ADS_OPEN followed by ANIM_ADS_DISAPPEAR.
inline constexpr std::string_view ANIM_ADS_OPENDISAPPEAR = "UI_AdsStone_Open_Disappear";
inline constexpr std::string_view ANIM_ADS_DISAPPEAR = "UI_AdsStone_Disappear";
inline constexpr std::string_view ANIM_ADS_OPEN = "UI_AdsStone_Open";
inline constexpr std::string_view ANIM_RESULT_WIN = "UI_Result_Win";
inline constexpr std::string_view ANIM_RESULT_LOSE = "UI_Result_Lose";
inline constexpr std::string_view ANIM_NEEDLE_APPEAR = "Needlehorn_Appear";
inline constexpr std::string_view ANIM_NEEDLE_ATTACK = "Needlehorn_Attack";
inline constexpr std::string_view ANIM_FOLLOWER_RUN = "Follower_Coin_Run";
inline constexpr std::string_view ANIM_FOLLOWER_OFFER = "Follower_Coin_Offering";
inline constexpr std::string_view ANIM_FOLLOWER_EMPTY = "Follower_Empty_Run";
inline constexpr std::string_view ANIM_FOLLOWER_ADS_IDLE = "Follower_Ads_Idle";
inline constexpr std::string_view ANIM_FOLLOWER_ADS_OFFER = "Follower_Ads_Offering";
inline constexpr std::string_view ANIM_FOLLOWER_ADS_PLEA = "Follower_Ads_Plea";
inline constexpr std::string_view ANIM_MAGMA_APPEAR = "MagmaExp_Appear";
inline constexpr std::string_view ANIM_MAGMA_DISAPPEAR = "MagmaExp_Disappear";
inline constexpr std::string_view ANIM_MAGMA_EXPLOSION = "MagmaExp_Explosion";
inline constexpr std::string_view ANIM_PVPARENA_OPEN = "PvPArena_Open";

// Holds a layer's name like the two below, despite its prefix; a bit mask has to be made from it.
inline constexpr std::string_view MASK_FIGHTER = "Fighter";
inline constexpr std::string_view LAYER_UI = "UI";
inline constexpr std::string_view LAYER_FLOOR = "Floor";

}  // namespace pomble::NameHash
