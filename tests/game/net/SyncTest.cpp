// The table sync against the real server, with the cache files in the data folder.

#include "engine/io/DataFolder.h"
#include "game/data/DataManager.h"
#include "game/data/Data_Skill.h"
#include "game/net/NetTest.h"
#include "game/net/NetworkUtil.h"
#include "model/Json.h"

namespace pomble {
namespace {

using testing::ElementsAre;

struct SyncBody {
  std::string action, syncdata;

  POMBLE_FIELDS(action, syncdata)
};

class SyncTest : public NetTest {
 protected:
  // The fault hook only listens here: it decrypts the body of a request, notes the syncdata of a
  // sync call and returns an empty fault, so the request still goes on to the real server.
  SyncTest() {
    StartRealServer();
    Http::SetFaultHook([this](std::string_view, std::string_view form) {
      const auto body = ParseJson<SyncBody>(*NetworkUtil::DecryptString(FormValue(form)));
      if (body.action == "syncdata") sent.push_back(body.syncdata);
      return Http::Fault{};
    });
  }

  ServerState Sync() { return Call(APIConnecter::SyncData, LoginPlatform::Guest, "kim"); }

  /// The one value of a form, undone from its percent encoding.
  static std::string FormValue(std::string_view form) {
    std::string text(form.substr(form.find('=') + 1));
    // Stepping past the decoded character keeps a decoded percent sign from being read as a new
    // escape: %2541 becomes %41 and stays so.
    for (std::size_t at = 0; (at = text.find('%', at)) != std::string::npos; ++at) {
      text.replace(at, 3, 1, static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16)));
    }
    return text;
  }

  std::vector<std::string> sent;
};

TEST_F(SyncTest, ALostCacheFileBringsEveryTableOnceMore) {
  ASSERT_EQ(Sync(), ServerState::Success);
  const std::string timestamp = DataManager::timestamp();
  const std::string skills = *DataFolder::Read("data_skill");
  ASSERT_NE(timestamp, "[]");

  ASSERT_EQ(Sync(), ServerState::Success);
  EXPECT_THAT(sent, ElementsAre("[]", timestamp)) << "nothing was lost, so nothing more is asked";

  sent.clear();
  DataFolder::Remove("data_skill");
  // Reads a header without rows into the table in memory, so the skill looked up at the end has to
  // come from the sync.
  Data_Skill::ReadCsv("SkillID\n");
  EXPECT_EQ(Sync(), ServerState::Success);
  // One call makes two requests here, the first with the kept timestamp and the second with the
  // empty list that asks for everything.
  EXPECT_THAT(sent, ElementsAre(timestamp, "[]"));
  EXPECT_EQ(DataFolder::Read("data_skill"), skills);
  EXPECT_TRUE(Data_Skill::GetData(1));
  EXPECT_EQ(DataManager::timestamp(), timestamp);
}

}  // namespace
}  // namespace pomble
