// What the bulletin has for a player: notices, mails and coupons.

#include "server/actions/Actions.h"
#include "server/rules/Totems.h"

namespace pomble::server {
namespace {

// Notice types count from 1 but notice actions from 0. The numbers go into the reply, so the order
// of the names matters.
enum NoticeType { kImageOnly = 1, kImageAndText, kTextOnly };
enum NoticeAction { kNoAction, kOpenLink, kFollowShortcut };

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
  return std::ranges::find(list, value) != list.end();
}

/// Adds a value to a list and says whether it was missing.
template <class T>
bool AddOnce(std::vector<T>& list, const T& value) {
  if (Holds(list, value)) return false;
  list.push_back(value);
  return true;
}

NoticeData Present(const Bulletin::Notice& notice, Country language) {
  NoticeData data{.NoticeID = notice.id,
                  .Title = notice.title.In(language),
                  .Content = notice.content.In(language),
                  .ImgURL = notice.image};
  // The image is tested first: without one the type is 3, even if the content is empty too. With
  // an image, content that is empty in the player's language gives 1, and any other gives 2.
  data.NoticeType = notice.image.empty() ? kTextOnly : data.Content.empty() ? kImageOnly : kImageAndText;
  // A link takes precedence over a shortcut, here and in the URL below. The two lines must agree,
  // or the action would not fit its target.
  data.ActionType = !notice.link.empty() ? kOpenLink : !notice.shortcut.empty() ? kFollowShortcut : kNoAction;
  data.ActionURL = notice.link.empty() ? notice.shortcut : notice.link;
  return data;
}

}  // namespace

ResNoticeData NoticeList(Player& player, const Request&) {
  ResNoticeData reply;
  // Makes the list present in the reply even when there is nothing new to show.
  reply.noticedata.emplace();
  for (const auto& notice : player.world.bulletin.notices) {
    // Reading marks nothing as received. The same notices come back on each call until GetSummary
    // records them.
    if (!Holds(player.received().notices, notice.id)) reply.noticedata->push_back(Present(notice, player.language()));
  }
  return reply;
}

// There is no action for claiming a mail, so its reward is paid as it is sent.
ResSummaryData GetSummary(Player& player, const Request&) {
  // The lobby asks for its summary only when it has shown every notice.
  for (const auto& notice : player.world.bulletin.notices) AddOnce(player.received().notices, notice.id);

  ResSummaryData reply;
  reply.itemdata = player.items();
  reply.maildata.emplace();
  for (const auto& mail : player.world.bulletin.mails) {
    // The day is tested first because AddOnce also records the mail. With fromDay 3, a summary on
    // day 2 skips the mail unrecorded, the first one from day 3 on pays it, and later ones skip
    // it.
    if (player.playDay() < mail.fromDay || !AddOnce(player.received().mails, mail.id)) continue;
    player.Give(mail.reward.rewardType(), mail.reward.count);
    reply.maildata->push_back({.Sender = mail.sender.In(player.language()),
                               .Desc = mail.text.In(player.language()),
                               .ItemType = static_cast<int>(mail.reward.rewardType()),
                               .ItemCount = mail.reward.count});
  }
  return reply;
}

ResCouponRewardData UseCoupon(Player& player, const Request& request) {
  const Bulletin& bulletin = player.world.bulletin;
  const DateTime now = player.world.now;
  const auto coupon = std::ranges::find(bulletin.coupons, request.Text("couponcode"), &Bulletin::Coupon::code);
  Require(coupon != bulletin.coupons.end(), ServerState::CouponInvalidRequest);
  // The end is exclusive: a coupon is already expired at the exact moment of its end. One without
  // an end does not expire.
  Require(!coupon->until || now < *coupon->until, ServerState::CouponExpiredToken);
  // A missing start falls back to now, which always passes the comparison.
  Require(bulletin.toggles.Coupon && now >= coupon->from.value_or(now), ServerState::CouponNotAvailable);
  // AddOnce tests and records in one step, so it comes after the checks that change nothing.
  Require(AddOnce(player.received().coupons, coupon->code), ServerState::CouponAlreadyUsed);

  TotemList totems;
  GiveReward(player, coupon->reward.rewardType(), coupon->reward.id, coupon->reward.count, totems);
  ResCouponRewardData reply;
  reply.couponrewardtype = static_cast<int>(coupon->reward.rewardType());
  reply.couponrewardcount = coupon->reward.count;
  if (!totems.empty()) reply.totemdata = std::move(totems);
  return reply;
}

}  // namespace pomble::server
