/*
 * Tests how records are read from and written to JSON, and how the dates inside them are parsed.
 * Reading is lenient about the case of keys and about unknown ones, but strict about types and
 * ranges. Writing uses exact names.
 */
#include <gmock/gmock.h>

#include "model/Json.h"
#include "model/records/Records.h"

namespace pomble {

namespace {

using namespace std::chrono;

struct Head {
  int code = 0;

  POMBLE_FIELDS(code)
};

// The fields of Head come first, so a reply carries its code beside its own lists in one flat
// object.
struct Reply : Head {
  std::optional<UserPvPRecord> pvp;
  OptionalList<UserTotemRecord> totems;
  OptionalList<UserQuestRecord> quests;

  POMBLE_FIELDS_AFTER(Head, pvp, totems, quests)
};

TEST(Json, ReadsKeysInAnyCaseAndTellsAbsentFromEmpty) {
  const auto reply =
      ParseJson<Reply>(R"({"CODE":1, "other":[], "pvp":null, "quests":[], "totems":[{"id":5000000000,"Sold":true}]})");
  EXPECT_EQ(reply.code, 1);
  EXPECT_FALSE(reply.pvp);
  // value() throws on an absent list, so this proves that the list is there and empty. A null, as
  // for pvp, counts as absent.
  EXPECT_TRUE(reply.quests.value().empty());
  EXPECT_EQ(reply.totems.value().at(0).ID, 5000000000);
  EXPECT_TRUE(reply.totems.value().at(0).Sold);
}

TEST(Json, WritesExactNamesAndLeavesOutWhatIsAbsent) {
  Reply reply{};
  reply.quests = {{.QuestID = 4, .QuestStatus = UserQuestStatus::Clear}};
  // The absent members leave no key behind, while fields inside a record are written even at their
  // defaults. The status goes out as its number.
  EXPECT_EQ(WriteJson(reply), R"({"code":0,"quests":[{"New":false,"QuestID":4,"QuestStatus":3,"Value":0}]})");
}

TEST(Json, RefusesOtherTypes) {
  // Nothing is converted: no number from a string, no bool from 1. The long numbers lie one past
  // the ends of int and of a 64-bit integer.
  for (const char* text : {"", "{", "[]", R"({"code":"1"})", R"({"code":1.5})", R"({"code":2147483648})",
                           R"({"code":-2147483649})", R"({"totems":{}})", R"({"totems":[{"Sold":1}]})",
                           R"({"totems":[{"ID":9223372036854775808}]})", R"({"pvp":{"LastPlayDate":"soon"}})"}) {
    EXPECT_THROW(ParseJson<Reply>(text), JsonError) << text;
  }
}

TEST(DateTime, ReadsZonesAndFractions) {
  const DateTime noon = sys_days(2024y / 2 / 29) + 12h;
  EXPECT_EQ(ParseDateTime("2024-02-29T12:00:00Z"), noon);
  EXPECT_EQ(ParseDateTime("2024-02-29 21:00:00+09:00"), noon);
  // 08:30 at three and a half hours behind UTC is noon, and digits past the millisecond are cut,
  // not rounded.
  EXPECT_EQ(ParseDateTime("2024-02-29T08:30:00.2509999-0330"), noon + 250ms);
  EXPECT_EQ(FormatDateTime(noon + 50ms), "2024-02-29T12:00:00.050Z");
  // 2023 had no 29 February. An hour of 24, trailing characters and a month of one digit are
  // refused as well.
  for (const char* bad : {"", "2023-02-29", "2024-02-29T24:00:00Z", "2024-02-29T12:00:00Zx", "2024-2-29"}) {
    EXPECT_EQ(ParseDateTime(bad), std::nullopt) << bad;
  }
}

TEST(DateTime, ReadsATextWithoutAZoneAsLocalTime) {
  // The statement runs in a child process, so the changed time zone cannot reach other tests, and
  // the exit code carries the result. In a TZ value the sign is reversed: KST-9 is nine hours
  // ahead of UTC, which makes 21:00 noon.
  EXPECT_EXIT(
      {
        setenv("TZ", "KST-9", 1);
        std::_Exit(ParseDateTime("2024-02-29T21:00:00") == sys_days(2024y / 2 / 29) + 12h ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace

}  // namespace pomble
