/*
 * Holds the cipher to a fixed format: UTF-16LE text under triple DES, written as base64. Known
 * results catch a change of the format, and a second implementation built from shell commands
 * checks both directions independently. The remaining tests cover input that is no cipher text or
 * no valid UTF-8.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "model/Cipher.h"

namespace pomble {

namespace {

/// The same format made by the openssl and iconv commands, which share no code with the game's cipher.
class OpensslCommand {
 public:
  explicit OpensslCommand(const std::string& password) {
    for (const char c : Run("openssl kdf -keylen 24 -kdfopt digest:SHA1 -kdfopt pass:" + Quoted(password) +
                            " -kdfopt hexsalt:0000000000000000 -kdfopt iter:1000 PBKDF2")) {
      // The command prints the 24 key bytes with separators between them, and -K wants bare hex
      // digits.
      if (std::isxdigit(static_cast<unsigned char>(c))) key_ += c;
    }
  }

  // Removing a file that was never written is no error, so this also holds when no command ran.
  ~OpensslCommand() {
    std::filesystem::remove(input_);
    std::filesystem::remove(middle_);
  }

  std::string EncryptString(const std::string& text) const {
    // The steps are joined by a file and && because a shell pipe would report only the last
    // command's status, and a failed iconv would go unnoticed.
    return Run("iconv -f UTF-8 -t UTF-16LE " + Holding(text) + " > " + Quoted(middle_) +
               " && openssl enc -des-ede3 -a -A -K " + key_ + " -in " + Quoted(middle_));
  }

  std::string DecryptString(const std::string& base64) const {
    return Run("openssl enc -d -des-ede3 -a -A -K " + key_ + " -in " + Holding(base64) + " > " + Quoted(middle_) +
               " && iconv -f UTF-16LE -t UTF-8 " + Quoted(middle_));
  }

 private:
  static std::string Quoted(const std::filesystem::path& path) { return Quoted(path.string()); }
  static std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so the word is closed, an escaped quote
    // added and the word opened again: it's becomes 'it'\''s'.
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
  }

  /// What a command prints; empty, and a failed test, when it does not succeed.
  static std::string Run(const std::string& command) {
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char buffer[256];
    for (std::size_t size; pipe && (size = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
      output.append(buffer, size);
    // Releasing the pipe first lets pclose run once and yield the status. Until then the pointer
    // closes it if reading throws.
    const int status = pipe ? pclose(pipe.release()) : -1;
    EXPECT_EQ(status, 0) << command;
    return status == 0 ? output : "";
  }

  /// A file that holds just the text, for a command to read.
  std::string Holding(const std::string& text) const {
    // The stream is a temporary, so the file is written and closed before the command is run. Each
    // call overwrites the last text, so a command can use only one.
    std::ofstream(input_, std::ios::binary) << text;
    return Quoted(input_);
  }

  static std::filesystem::path TempFile(const std::string& name) {
    // The process number keeps test runs side by side apart. Two objects in one process would
    // share their files.
    return std::filesystem::temp_directory_path() / ("pomble-cipher-" + name + "-" + std::to_string(getpid()));
  }

  std::filesystem::path input_ = TempFile("input");
  std::filesystem::path middle_ = TempFile("middle");
  std::string key_;
};

// The order must match the results listed in KeepsItsFormat. "four" fills one 8-byte block exactly
// and so gains a whole block of padding, and the last text holds a character that takes two UTF-16
// units.
const std::string kTexts[] = {"", "four", "Masked fighters", "가면 전사", "仮面の戦士", "面具战士", "面具戰士 🎭"};

TEST(Cipher, KeepsItsFormat) {
  const Cipher cipher("TestSecret!");
  const std::string enciphered[] = {
      "PFrHVgEilpU=",
      "b7OpFmLAYfk8WsdWASKWlQ==",
      "plwXr/ZxGE1IMi3x1/JCusBHA3OLBnMTFvS2y9s5cw8=",
      "34Wh4XVfjquBmv33jPSTGQ==",
      "y1ghZZrIIUiNMy05antQAQ==",
      "Mq8jUGsza9k8WsdWASKWlQ==",
      "ikFRZOOcTZkgEmfbwYWMDQ==",
  };
  for (std::size_t i = 0; i < std::size(kTexts); ++i) {
    EXPECT_EQ(cipher.EncryptString(kTexts[i]), enciphered[i]);
    EXPECT_EQ(cipher.DecryptString(enciphered[i]), kTexts[i]);
  }
}

TEST(Cipher, AgreesWithTheOpensslCommand) {
  // The game's configured password is tried as well as the test's own.
  for (const std::string& password : {std::string("TestSecret!"), Cipher::ConfiguredPassword()}) {
    SCOPED_TRACE(password);
    const Cipher cipher(password);
    const OpensslCommand openssl(password);
    for (const std::string& text : kTexts) {
      const std::string enciphered = cipher.EncryptString(text);
      EXPECT_EQ(openssl.EncryptString(text), enciphered) << text;
      EXPECT_EQ(openssl.DecryptString(enciphered), text);
      EXPECT_EQ(cipher.DecryptString(openssl.EncryptString(text)), text);
    }
  }
}

TEST(Cipher, RefusesWhatIsNoCipherText) {
  const Cipher cipher("TestSecret!");
  const std::string good = cipher.EncryptString("Masked fighters");
  // Cutting 4 characters leaves 29 bytes, which is no whole number of blocks. Keeping 32 leaves
  // three whole blocks but loses the padding at the end. The empty string is refused too, since
  // even an empty text enciphers to one block.
  for (const std::string& bad :
       {std::string(), std::string("===="), std::string("not base64 at all!"), good.substr(1), good.substr(4),
        good.substr(0, 32), "=" + good.substr(1), Cipher("Other").EncryptString("four")}) {
    EXPECT_EQ(cipher.DecryptString(bad), std::nullopt) << bad;
  }
}

TEST(Cipher, ReplacesBytesThatAreNoUtf8) {
  const Cipher cipher;
  // 0xFF occurs nowhere in UTF-8, and 0xE3 opens a sequence of three bytes that never comes. Each
  // turns into one replacement character.
  EXPECT_EQ(cipher.DecryptString(cipher.EncryptString("a\xFFz\xE3")), "a\uFFFDz\uFFFD");
}

}  // namespace

}  // namespace pomble
