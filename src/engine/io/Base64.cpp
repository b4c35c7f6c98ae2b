/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, correcting the lengths
 * that they report.
 */
#include "engine/io/Base64.h"

#include <openssl/evp.h>

namespace calm {

using Byte = unsigned char;

std::string Base64::encode(std::string_view bytes) {
  // Four characters for each started group of three, plus the zero that OpenSSL appends; 4 bytes
  // need 9.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, 0);
  text.resize(EVP_EncodeBlock(reinterpret_cast<Byte*>(text.data()), reinterpret_cast<const Byte*>(bytes.data()),
                              int(bytes.size())));
  return text;
}

std::string Base64::decode(std::string_view text) {
  // OpenSSL reads padding as zero bits wherever it stands, and counts it into the result.
  const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
  std::string bytes(text.size(), 0);
  const int length = EVP_DecodeBlock(reinterpret_cast<Byte*>(bytes.data()), reinterpret_cast<const Byte*>(text.data()),
                                     int(text.size()));
  if (length < 0 || (padding != "" && padding != "=" && padding != "==")) throw DataError("not Base64");
  // "TQ==" decodes to 3 bytes, of which 2 are padding, leaving 1.
  bytes.resize(length - padding.size());
  return bytes;
}

}  // namespace calm
