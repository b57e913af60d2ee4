/*
 * Enciphers text in three stages: UTF-8 to UTF-16LE, then Triple DES, then Base64. Decryption runs
 * them backwards and returns nothing as soon as a stage refuses its input, whereas a failed
 * encryption throws. The key is derived once in the constructor, and the const methods only read
 * it.
 */
#include "model/Cipher.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>

#include "model/Utf16.h"

namespace pomble {

namespace {

constexpr int kKeySize = 24;
constexpr int kBlockSize = 8;
constexpr int kIterations = 1000;
constexpr unsigned char kSalt[8] = {};
/// OpenSSL counts in ints, and Base64 grows a text by a third.
constexpr std::size_t kMaxSize = std::numeric_limits<int>::max() / 2;

// The values are those that EVP_CipherInit_ex takes for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::optional<std::string> TripleDes(std::string_view key, std::string_view input, Direction direction) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding can add up to a whole block: 8 bytes of input encrypt to 16.
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0;
  int tail = 0;
  // The order matters: the size is checked before it is cast to int, and Final writes behind what
  // Update produced. When decrypting, Final also fails on malformed padding, which ends in
  // nullopt.
  const bool done =
      context && input.size() <= kMaxSize &&
      EVP_CipherInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, Bytes(key), nullptr, static_cast<int>(direction)) &&
      EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail);
  if (!done) return std::nullopt;
  output.resize(body + tail);
  return output;
}

std::string EncodeBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, plus one for the null that EVP_EncodeBlock
  // appends: 8 bytes need 13, and the resize then leaves 12.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  // For a text of nothing but blanks, npos + 1 wraps to 0 and leaves it empty, which is refused
  // below.
  text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
  // OpenSSL reads "=" as zero bits wherever it stands, so the padding is checked here.
  const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
  // "==" starts with "", "=" and "==", so these alone pass as the rest of the text from its first
  // "=".
  if (text.empty() || text.size() > kMaxSize || !std::string_view("==").starts_with(padding)) return std::nullopt;

  std::string bytes(text.size() / 4 * 3 + 3, '\0');
  const int size = EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size()));
  // Covers both the -1 of a failed decoding and a result shorter than one cipher block.
  if (size < kBlockSize) return std::nullopt;
  // The decoded size counts padding as zero bytes: 12 characters with one "=" give 9, of which 8
  // are real.
  bytes.resize(size - padding.size());
  return bytes;
}

}  // namespace

Cipher::Cipher(std::string_view password) : key_(kKeySize, '\0') {
  if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), kSalt, sizeof kSalt, kIterations,
                              kKeySize, Buffer(key_))) {
    throw std::runtime_error("The cipher key cannot be derived");
  }
}

std::string Cipher::ConfiguredPassword() {
  const char* password = std::getenv("POMBLE_CIPHER_PASSWORD");
  // A variable that is set but empty counts as unset.
  return password && *password ? password : POMBLE_CIPHER_PASSWORD;
}

std::string Cipher::EncryptString(std::string_view text) const {
  const auto bytes = TripleDes(key_, Utf8ToUtf16Le(text), Direction::Encrypt);
  if (!bytes) throw std::runtime_error("The text cannot be enciphered");
  return EncodeBase64(*bytes);
}

std::optional<std::string> Cipher::DecryptString(std::string_view base64) const {
  const auto bytes = DecodeBase64(base64);
  const auto plain = bytes ? TripleDes(key_, *bytes, Direction::Decrypt) : std::nullopt;
  // UTF-16 takes two bytes a unit, so an odd size cannot be text.
  if (!plain || plain->size() % 2 != 0) return std::nullopt;
  return Utf16LeToUtf8(*plain);
}

}  // namespace pomble
