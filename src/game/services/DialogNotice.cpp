/*
 * Shows the notices cached from the server one after another in the same panel. UpdateInfo copies
 * the cache and starts at the first, each press of OK moves mCurData on, and ShowNotice draws the
 * current one or, past the last, empties the cache and hides. Pictures arrive through CoDownload,
 * whose handle is kept so that the next notice can stop it.
 */
#include "game/services/DialogNotice.h"

#include <map>

#include "engine/io/Http.h"
#include "game/core/SUtil.h"
#include "game/lobby/ShortcutMover.h"
#include "game/net/APIConnecter.h"
#include "game/net/Infra.h"
#include "game/services/FitPicture.h"
#include "game/ui/ModuleText.h"
#include "game/ui/PopupEffect.h"
#include "model/Numbers.h"

namespace pomble {
namespace {

// These values are compared with the numbers in the server's data, so they must not be renumbered.
enum NoticeType { kImageOnly = 1, kImageAndText, kTextOnly };
enum NoticeAction { kOpenLink = 1, kFollowShortcut };

constexpr int kTextNotice = 22200;
// The size limit comes to 4,194,304 bytes.
constexpr HttpOptions kPictureLimits{.timeout = 10, .maxBytes = size_t{4} << 20};

/// A notice comes from the server, which has no business with this computer's files or mail.
bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

/// Takes a member's name or number; anything else is None.
ShortcutType ParseShortcut(const std::string& text) {
  using enum ShortcutType;
  static const std::map<std::string, ShortcutType> kByName{
      {"Lobby", Lobby}, {"Shaman", Shaman},       {"Totem", Totem},           {"Smith", Smith},
      {"PvP", PvP},     {"Store_Gem", Store_Gem}, {"Store_Coin", Store_Coin}, {"PresetArea", PresetArea},
      {"Area1", Area1}, {"Area2", Area2},         {"Area3", Area3},           {"Area4", Area4},
      {"Area5", Area5}, {"Pomble", Pomble}};
  for (const auto& [name, shortcut] : kByName) {
    // Both "Totem" and the number of that member lead to Totem. Only listed members are compared,
    // so a number outside the table ends as None and is not cast blindly.
    if (text == name || ParseNumber<int>(text) == static_cast<int>(shortcut)) return shortcut;
  }
  return None;
}

// The layout is rebuilt first so that the top is that of the new text, and a glide left over from
// the last notice is stopped before the jump.
void SetContent(Text& text, ScrollView& view, const std::string& content) {
  text.SetText(SUtil::BreakLines(content));
  RebuildLayout(view);
  view.StopMovement();
  view.SetNormalizedY(1);
}

}  // namespace

POMBLE_COMPONENT(DialogNotice);

void DialogNotice::Bind(Binder& bind) {
  BIND(goLayoutImage, goLayoutHalf, goLayoutText, goSync, goSyncHalf, imgFull, imgHalf);
  BIND(txtTitle, txtHalf, txtFull, scrollRectHalf, scrollRectText);
  bind.Click("btnOk", {this, &DialogNotice::OnClickClose});
  bind.Click("btnNotice", {this, &DialogNotice::OnClickImage});
}

void DialogNotice::UpdateInfo() {
  // With an empty cache ShowNotice hides the panel at once.
  mList = APIConnecter::cacheNoticeData;
  mCurData = 0;
  ShowNotice();
}

void DialogNotice::OnClickClose() {
  ++mCurData;
  ShowNotice();
}

void DialogNotice::OnClickImage() {
  // After the last notice mList is empty, and a click that still arrives must not index into it.
  if (mCurData >= mList.size()) return;
  const NoticeData& notice = mList[mCurData];
  // ActionURL holds a web address or a shortcut, depending on ActionType; other action types do
  // nothing.
  if (notice.ActionType == kOpenLink && IsWebAddress(notice.ActionURL)) Infra::OpenPage(notice.ActionURL);
  if (notice.ActionType != kFollowShortcut) return;
  if (const ShortcutType to = ParseShortcut(notice.ActionURL); to != ShortcutType::None) ShortcutMover::Move(to);
}

void DialogNotice::ShowNotice() {
  // A picture that is still on its way belongs to the notice before.
  mDownload.Stop();
  if (mCurData >= mList.size()) {
    mList.clear();
    // Emptied only after the last notice, so that the next opening does not repeat them.
    APIConnecter::cacheNoticeData.clear();
    return Hide();
  }

  const NoticeData& notice = mList[mCurData];
  txtTitle->SetText(notice.Title.empty() ? ModuleText::Get(kTextNotice) : notice.Title);
  // One layout is on for each known type; an unknown type leaves just the title.
  goLayoutImage->SetActive(notice.NoticeType == kImageOnly);
  goLayoutHalf->SetActive(notice.NoticeType == kImageAndText);
  goLayoutText->SetActive(notice.NoticeType == kTextOnly);
  if (notice.NoticeType == kImageOnly) {
    mDownload = StartRoutine(CoDownload(notice.ImgURL, imgFull, goSync));
  } else if (notice.NoticeType == kImageAndText) {
    mDownload = StartRoutine(CoDownload(notice.ImgURL, imgHalf, goSyncHalf));
    SetContent(*txtHalf, *scrollRectHalf, notice.Content);
  } else if (notice.NoticeType == kTextOnly) {
    SetContent(*txtFull, *scrollRectText, notice.Content);
  }
  node().Get<PopupEffect>()->Open();
}

// The arguments are taken by value because the routine lives on over many frames, after the
// caller's references may be gone.
Routine DialogNotice::CoDownload(std::string url, Ref<RawImage> target, Ref<Node> mark) {
  // The target is reused, so the picture of an earlier notice is removed first. If the download or
  // decoding fails, it stays empty and the mark is off.
  target->SetPicture(nullptr);
  mark->SetActive(IsWebAddress(url));
  if (!IsWebAddress(url)) co_return;
  const HttpRequest request = Http::Get(url, kPictureLimits);
  while (!request.isDone()) co_await NextFrame();
  mark->SetActive(false);
  if (std::optional<Picture> picture = request.isOk() ? Picture::Decode(request.body()) : std::nullopt) {
    target->SetPicture(std::make_shared<const Picture>(std::move(*picture)));
    FitPicture(*target);
  }
}

}  // namespace pomble
