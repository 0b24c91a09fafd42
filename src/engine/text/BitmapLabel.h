#pragma once

#include "engine/text/Label.h"

namespace engine {

/// One line of text made of the pictures of a bitmap font. With a bad font, which is logged once, it shows nothing.
class BitmapLabel final : public Label {
public:
    BitmapLabel(std::string text, const std::string& fontPath);

private:
    void onTextChanged() override;
};

}  // namespace engine
