/*
 * Writes values through PrefsHelper, reads them back, and looks at the decrypted text that
 * Settings holds under one-letter keys.
 */
#include "game/core/PrefsHelper.h"
#include "game/net/NetworkUtil.h"
#include "support/EngineTest.h"

namespace pomble {

namespace {

class PrefsHelperTest : public EngineTest {
 protected:
  static std::optional<std::string> Stored(const char* key) {
    return NetworkUtil::DecryptString(Settings().GetString(key));
  }
};

TEST_F(PrefsHelperTest, StoresNumbersTimesAThousandUnderTheirLetters) {
  // Numbers are stored times a thousand: 2147483 becomes 2147483000, just under the 32-bit limit
  // of 2147483647. 12 comes last because Stored reads what the final write left.
  for (const int value : {-5, 2147483, 12}) {
    PrefsHelper::SetInt(PrefsType::EVENT_LEVELUP, value);
    EXPECT_EQ(PrefsHelper::GetInt(PrefsType::EVENT_LEVELUP, 0), value);
  }
  EXPECT_EQ(Stored("H"), "12000");

  PrefsHelper::SetFloat(PrefsType::SFX, 0.7f);
  PrefsHelper::SetFloat(PrefsType::BGM, 0.523456f);
  EXPECT_EQ(Stored("J"), "700");
  EXPECT_EQ(Stored("I"), "523.456");
  EXPECT_FLOAT_EQ(PrefsHelper::GetFloat(PrefsType::BGM, 0), 0.523456f);

  PrefsHelper::SetStr(PrefsType::FIGHTER, "");
  EXPECT_EQ(PrefsHelper::GetStr(PrefsType::FIGHTER, "default"), "");
}

TEST_F(PrefsHelperTest, AMissingOrDamagedValueReadsAsTheDefault) {
  EXPECT_EQ(PrefsHelper::GetInt(PrefsType::COUNTRY, -1), -1);
  // Plain text under COUNTRY's letter cannot be decrypted, while "no number" below decrypts but
  // does not parse, so the default is reached in both ways.
  Settings().SetString("B", "damaged");
  EXPECT_EQ(PrefsHelper::GetStr(PrefsType::COUNTRY, "default"), "default");
  PrefsHelper::SetStr(PrefsType::COUNTRY, "no number");
  EXPECT_EQ(PrefsHelper::GetInt(PrefsType::COUNTRY, -1), -1);
}

}  // namespace

}  // namespace pomble
