#pragma once

namespace pomble {

/// The result code of a reply. A client passes on a code that is not listed here unchanged.
enum class ServerState {
  None = 0,
  Success = 1,
  ServerFail = 2,
  WrongRequest = 3,
  UserDataNotFound = 4,
  TimeOut = 5,
  InfraFail = 6,
  NeedUpdate = 7,
  Maintenance = 8,
  NeedCoin = 9,
  Offline = 10,
  OtherLogin = 11,
  WrongNickName = 12,
  NeedMat = 13,
  NeedGem = 14,
  NeedFollower = 15,
  MaxInven = 16,
  LoginFail = 17,
  NeedToken = 18,
  QuestNotCleared = 51,
  AchievementNotCleared = 52,
  NeedFaithToken = 53,
  AlreadyRewarded = 54,
  PvPTierUpReward = 101,  ///< A success: a tier-up reward was paid.
  PvPSeasonReward = 102,  ///< A success: a season reward was paid.
  PvPBan = 103,
  CouponInvalidRequest = 201,
  CouponExpiredToken = 202,
  CouponNotAvailable = 203,
  CouponAlreadyUsed = 204,
};

}  // namespace pomble
