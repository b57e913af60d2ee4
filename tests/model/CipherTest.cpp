#include <gtest/gtest.h>

#include "model/Cipher.h"

namespace pomble {

namespace {

// Made with: printf %s TEXT | iconv -t UTF-16LE | openssl enc -des-ede3 -a -A -K KEY, where KEY comes from
// openssl kdf -keylen 24 -kdfopt digest:SHA1 -kdfopt pass:TestSecret! -kdfopt hexsalt:0000000000000000
//   -kdfopt iter:1000 PBKDF2
TEST(Cipher, AgreesWithTheOpensslCommand) {
  const Cipher cipher("TestSecret!");
  const std::pair<std::string, std::string> cases[] = {
      {"", "PFrHVgEilpU="},
      {"four", "b7OpFmLAYfk8WsdWASKWlQ=="},
      {"Masked fighters", "plwXr/ZxGE1IMi3x1/JCusBHA3OLBnMTFvS2y9s5cw8="},
      {"가면 전사", "34Wh4XVfjquBmv33jPSTGQ=="},
      {"仮面の戦士", "y1ghZZrIIUiNMy05antQAQ=="},
      {"面具战士", "Mq8jUGsza9k8WsdWASKWlQ=="},
      {"面具戰士 🎭", "ikFRZOOcTZkgEmfbwYWMDQ=="},
  };
  for (const auto& [plain, enciphered] : cases) {
    EXPECT_EQ(cipher.EncryptString(plain), enciphered);
    EXPECT_EQ(cipher.DecryptString(enciphered), plain);
  }
}

TEST(Cipher, RefusesWhatIsNoCipherText) {
  const Cipher cipher("TestSecret!");
  const std::string good = cipher.EncryptString("Masked fighters");
  for (const std::string& bad :
       {std::string(), std::string("===="), std::string("not base64 at all!"), good.substr(1), good.substr(4),
        good.substr(0, 32), "=" + good.substr(1), Cipher("Other").EncryptString("four")}) {
    EXPECT_EQ(cipher.DecryptString(bad), std::nullopt) << bad;
  }
}

TEST(Cipher, ReplacesBytesThatAreNoUtf8) {
  const Cipher cipher;
  EXPECT_EQ(cipher.DecryptString(cipher.EncryptString("a\xFFz\xE3")), "a\uFFFDz\uFFFD");
}

}  // namespace

}  // namespace pomble
