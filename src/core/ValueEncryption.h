#pragma once

#include <string>

/// Makes stored values awkward to edit by hand. It keeps no secret.
class ValueEncryption final {
public:
    ValueEncryption() = delete;

    /// Base64, rearranged so that it stays 7-bit text, though with control characters.
    static std::string encodeForUTF8String(std::string_view data);
    /// Empty for a text that does not decode.
    static std::string decodeForUTF8String(std::string_view text);
    static std::string transferFuncForUTF8String(std::string bytes);
    static std::string transferFuncInvertForUTF8String(std::string bytes);

    /// The variant for binary stores, which uses all eight bits.
    static std::string encode(std::string_view data);
    static std::string decode(std::string_view bytes);
    static std::string transferFunc(std::string bytes);
    static std::string transferFuncInvert(std::string bytes);
};
