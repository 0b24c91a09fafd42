#include "core/ValueEncryption.h"

#include <bit>

#include "core/Base64.h"

namespace {

// Every saved game depends on these.
constexpr unsigned kLowGroup = 0b000'111;
constexpr unsigned kHighGroup = 0b111'000;
constexpr int kGroupBits = 3;
constexpr unsigned char kMask = 0x5A;

template <class Change>
std::string eachByte(std::string bytes, const Change& change) {
    for (char& byte : bytes) byte = static_cast<char>(change(static_cast<unsigned char>(byte)));
    return bytes;
}

unsigned exchangeGroups(unsigned byte) {
    return (byte & ~(kLowGroup | kHighGroup)) | (byte & kLowGroup) << kGroupBits | (byte & kHighGroup) >> kGroupBits;
}

}  // namespace

std::string ValueEncryption::encodeForUTF8String(std::string_view data) {
    return transferFuncForUTF8String(base64::base64Encode(data));
}

std::string ValueEncryption::decodeForUTF8String(std::string_view text) {
    return base64::base64Decode(transferFuncInvertForUTF8String(std::string(text)));
}

std::string ValueEncryption::transferFuncForUTF8String(std::string bytes) {
    return eachByte(std::move(bytes), exchangeGroups);
}

std::string ValueEncryption::transferFuncInvertForUTF8String(std::string bytes) {
    return transferFuncForUTF8String(std::move(bytes));
}

std::string ValueEncryption::encode(std::string_view data) { return transferFunc(base64::base64Encode(data)); }

std::string ValueEncryption::decode(std::string_view bytes) {
    return base64::base64Decode(transferFuncInvert(std::string(bytes)));
}

std::string ValueEncryption::transferFunc(std::string bytes) {
    return eachByte(std::move(bytes),
                    [](unsigned char byte) { return std::rotl(static_cast<unsigned char>(byte ^ kMask), kGroupBits); });
}

std::string ValueEncryption::transferFuncInvert(std::string bytes) {
    return eachByte(std::move(bytes), [](unsigned char byte) { return std::rotr(byte, kGroupBits) ^ kMask; });
}
