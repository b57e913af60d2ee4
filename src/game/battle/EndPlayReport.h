#pragma once

#include "engine/Prelude.h"
#include "game/state/UserAreaStageData.h"
#include "model/protocol/RequestType.h"
#include "model/protocol/ServerState.h"

namespace pomble {

/// Tells the server how the battle ended, and does not let the player leave before the server knows.
class EndPlayReport : public Component {
 public:
  enum class ResultState { Default, Send, Success, Fail };

  /// The first attempt, made in the background while the result screen plays.
  void Send(int winnerSlot, bool isWin);
  /// Runs `onConfirmed` once the server has the result, waiting for the first attempt or making another as needed.
  /// After a failure it may be called again.
  void Confirm(int winnerSlot, bool isWin, Action<> onConfirmed);

  ResultState state() const { return mResultState; }

 private:
  void OnCreate() override;
  void OnRequestDropped(RequestType type);
  Routine CoEndPlay(int winnerSlot, bool isWin, Action<> onConfirmed);
  void Request(int winnerSlot, bool isWin, Action<ServerState> onReply);

  ResultState mResultState = ResultState::Default;
  bool mIsConfirming = false;
};

}  // namespace pomble
