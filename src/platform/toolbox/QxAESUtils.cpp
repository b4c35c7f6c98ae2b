/*
 * Enciphers and deciphers along one path: the text functions wrap the byte functions in Base64,
 * and both byte functions end in runCipher, which checks its input, derives the key and runs
 * OpenSSL. Vector and salt are read anew at each call, so a changed setting counts from the next
 * call on, and a ciphertext made earlier needs the earlier values to be read back.
 */
#include "platform/toolbox/QxAESUtils.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include "engine/host/Options.h"
#include "engine/io/Base64.h"

namespace calm::QxAESUtils {
namespace {

constexpr int kIterations = 100;
constexpr std::size_t kKeyBytes = 32, kBlockBytes = 16;

enum class Direction { Decrypt, Encrypt };

// Base64
std::string vectorText = "Tq7wNc2PzLm9Ve4kXb1aHg==";
std::string saltText = "Wp3mZt8dRc5nLy0sFe6uJo==";

const Setting passwordSetting("aesPassword", DecryptKey);
const Setting vectorSetting("aesIv", vectorText);
const Setting saltSetting("aesSalt", saltText);

Bytes bytesOf(const std::string& text) { return {text.begin(), text.end()}; }
std::string textOf(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

std::string sha1(const std::string& input) {
  Bytes digest(SHA_DIGEST_LENGTH);
  SHA1(bytesOf(input).data(), input.size(), digest.data());
  return textOf(digest);
}

/// PBKDF1 gives 20 bytes. The rest come from its last round again, with a digit in front.
Bytes deriveKey(const std::string& password) {
  std::string round = password + Base64::decode(saltText);
  // Runs 99 of the 100 rounds. The last is made twice below, plain and with the digit, which gives
  // 20 + 20 = 40 bytes, cut to the 32 that AES-256 takes.
  for (int i = 1; i < kIterations; ++i) round = sha1(round);
  return bytesOf((sha1(round) + sha1("1" + round)).substr(0, kKeyBytes));
}

Bytes runCipher(Direction direction, const Bytes& input, const std::string& password) {
  if (input.empty()) throw std::invalid_argument(direction == Direction::Encrypt ? "明文不得为空" : "密文不得为空");
  if (password.empty()) throw std::invalid_argument("密钥不得为空");
  const Bytes vector = bytesOf(Base64::decode(vectorText)), key = deriveKey(password);
  // OpenSSL gets the vector as a bare pointer and reads a whole block through it, so its length
  // has to be checked before.
  if (vector.size() != kBlockBytes) throw DataError("aesIv must hold 16 bytes");

  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // The extra block leaves room for the padding: 3 bytes grow to 16, and 16 bytes grow to 32.
  Bytes output(input.size() + kBlockBytes);
  int body = 0, tail = 0;
  // The order is fixed, and && stops at the first step that fails. When deciphering, the final
  // step checks the padding, which is where a wrong key or a cut ciphertext shows.
  const bool done =
      EVP_CipherInit(cipher.get(), EVP_aes_256_cbc(), key.data(), vector.data(), direction == Direction::Encrypt) &&
      EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), int(input.size())) &&
      EVP_CipherFinal(cipher.get(), output.data() + body, &tail);
  if (!done) throw DataError("the key is wrong or the ciphertext is damaged");
  // The buffer was sized for the longest result; only body + tail bytes of it were written.
  output.resize(body + tail);
  return output;
}

}  // namespace

// Takes no password but uses DecryptKey, so AESDecrypt must be given that same value to undo it.
Bytes AESEncrypt(const Bytes& EncryptByte) { return runCipher(Direction::Encrypt, EncryptByte, DecryptKey); }

Bytes AESDecrypt(const Bytes& DecryptByte, const std::string& password) {
  return runCipher(Direction::Decrypt, DecryptByte, password);
}

std::string AESEncrypt(const std::string& EncryptString) {
  return Base64::encode(textOf(AESEncrypt(bytesOf(EncryptString))));
}

std::string AESDecrypt(const std::string& DecryptString) {
  return textOf(AESDecrypt(bytesOf(Base64::decode(DecryptString)), DecryptKey));
}

}  // namespace calm::QxAESUtils
