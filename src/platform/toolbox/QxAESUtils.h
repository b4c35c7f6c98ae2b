#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// AES-256 in CBC mode with PKCS#7 padding, under a key derived from a password. The password, vector and salt are
/// the settings aesPassword, aesIv and aesSalt. Throws std::invalid_argument on an empty input or password, and
/// DataError on a ciphertext or setting that does not fit. Safe on any thread.
namespace calm::QxAESUtils {

using Bytes = std::vector<std::uint8_t>;

inline std::string DecryptKey = "qarvomelt0246813";

/// UTF-8 text to Base64, and back.
std::string AESEncrypt(const std::string& EncryptString);
std::string AESDecrypt(const std::string& DecryptString);

Bytes AESEncrypt(const Bytes& EncryptByte);
Bytes AESDecrypt(const Bytes& DecryptByte, const std::string& password);

}  // namespace calm::QxAESUtils
