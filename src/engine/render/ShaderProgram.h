#pragma once

#include <optional>
#include <string>

#include "engine/base/Counted.h"

namespace engine {

/// The standard vertex shader with another fragment shader, compiled when first drawn with. The fragment shader gets
/// `v_texCoord`, the premultiplied `v_color` and `u_texture`. One that does not compile is logged, and the standard
/// program draws in its place. Pictures share large textures, so `v_texCoord` needs high precision.
class ShaderProgram final : public Counted {
public:
    enum Attribute : unsigned { kPosition, kTexCoord, kColor };

    /// `name` is for the log.
    ShaderProgram(std::string name, std::string fragmentSource)
        : _name(std::move(name)), _fragmentSource(std::move(fragmentSource)) {}
    ~ShaderProgram() override;

    /// Needs the GL context. 0 when the program does not compile.
    unsigned glName();

private:
    std::string _name;
    std::string _fragmentSource;
    std::optional<unsigned> _glName;
};

}  // namespace engine
