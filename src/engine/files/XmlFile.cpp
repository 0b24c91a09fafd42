/*
 * Reads and parses an XML data file in the constructor, and keeps either its root element or the
 * first fault.
 */
#include "engine/files/XmlFile.h"

#include "engine/base/Log.h"
#include "engine/files/DataFiles.h"

namespace engine {

XmlFile::XmlFile(const std::string& path, const char* rootName) {
    // A failed read leaves its reason in `_fault`. The parser copies these bytes, so the nodes
    // outlive them.
    const std::optional<std::string> bytes = dataFiles().read(path, _fault);
    if (!bytes) return;

    // A text that is a single blank is still a text.
    const pugi::xml_parse_result parsed =
        _document.load_buffer(bytes->data(), bytes->size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (parsed) {
        _root = _document.child(rootName);
        if (!_root) reject(formatted("the root element is not <%s>", rootName));
    } else {
        reject(formatted("bad XML at byte %td: %s", parsed.offset, parsed.description()));
    }
}

}  // namespace engine
