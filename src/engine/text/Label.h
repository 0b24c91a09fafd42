#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that shows UTF-8 text, anchored at its centre. Its size follows its text at once.
class Label : public Node {
public:
    const std::string& text() const { return _text; }

    void setText(std::string text) {
        if (text == _text) return;
        _text = std::move(text);
        onTextChanged();
    }

protected:
    Label() { setAnchor({0.5F, 0.5F}); }

    virtual void onTextChanged() = 0;

private:
    std::string _text;
};

}  // namespace engine
