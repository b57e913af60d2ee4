#pragma once

// The numbers of these enumerations travel in requests and replies.

namespace pomble {

enum class LoginPlatform { None, Guest, Google, GameCenter, Facebook };

/// What a rewarded ad was watched for.
enum class AdsType { CoinBox, Gem, Mat };

/// Where a picture or clip was shared from.
enum class ShareType { None, Altar, Gatcha, Ingame };

/// The features that the server can switch off.
enum class ContentType { None, Coupon, Reelshare, Ads };

/// `Battle` from the start of a PvP fight until its end is reported.
enum class PvPStatus { None, Battle };

}  // namespace pomble
