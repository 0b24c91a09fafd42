#pragma once

#include <pugixml.hpp>
#include <string>

namespace engine {

/// A data file in XML, and the first fault that the parser or a reader has found in it. For the engine's loaders only.
class XmlFile final {
public:
    XmlFile(const std::string& path, const char* rootName);

    /// Empty when the file does not parse.
    pugi::xml_node root() const { return _root; }

    void reject(const std::string& fault) {
        if (isSound()) _fault = fault;
    }
    bool isSound() const { return _fault.empty(); }
    const std::string& fault() const { return _fault; }

private:
    pugi::xml_document _document;
    pugi::xml_node _root;
    std::string _fault;
};

}  // namespace engine
