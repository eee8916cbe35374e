/*
 * Hashes a device id with SHA-256 and spells each digest byte as two hex digits, high half first:
 * byte 0x3a becomes "3a".
 */
#include "server/scores/DeviceHash.h"

#include <openssl/sha.h>

namespace server::scores {

std::string DeviceHash::Of(std::string_view deviceId) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(deviceId.data()), deviceId.size(), digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * SHA256_DIGEST_LENGTH);
    for (const unsigned char byte : digest) {
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    return out;
}

}  // namespace server::scores
