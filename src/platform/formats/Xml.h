/// Reads an XML document into a plain tree.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct XmlElement {
    std::string name;
    std::string text;  ///< The element's own text, without its children's.
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;

    /// The document's root element. Throws std::runtime_error, naming the line, when the text is not well formed.
    static XmlElement Parse(std::string_view document);

    /// The first child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;
    /// Empty when absent.
    std::string Attribute(std::string_view attributeName) const;
};

}  // namespace platform
