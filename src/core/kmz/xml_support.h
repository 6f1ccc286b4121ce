#pragma once

// Small helpers shared by the KMZ readers: strict XML loading over pugixml, name matching,
// inner text, and the plain decimal number grammar. Internal to the KMZ readers.

#include "core/work_interruption.h"

#include <QByteArray>
#include <QtGlobal>

#include <pugixml.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velto::detail {

// The document is not well-formed XML; what() says why and where.
class XmlSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses `text` in place (it must outlive the document, and is overwritten) in `encoding`
// (encoding_latin1 for the one-character-per-byte WPML text, encoding_utf8 otherwise) and throws
// XmlSyntaxError when the text is not a well-formed document. pugixml is lenient where a conforming
// parser is not, so text before or after the root element, a second root element and NUL characters
// are rejected here. `keepLayout` also keeps comments, processing instructions and the DOCTYPE (for
// documents that are written back); otherwise whitespace-only text is kept so inner text is
// exactly the concatenation of the text below an element.
//
// Elements nested deeper than kMaxXmlDepth are refused the same way: real mission files
// nest about ten deep, and every walk below an element costs as much as its depth.
inline constexpr int kMaxXmlDepth = 64;
void loadXml(pugi::xml_document &document, QByteArray &text, pugi::xml_encoding encoding,
             bool keepLayout = false);

// The name after the namespace prefix (after the first ':'), or the whole name.
std::string_view localName(const pugi::xml_node &node);
// ASCII lower-casing of element names: the names matched here are ASCII, and for
// Latin-1 text no other letter lower-cases into ASCII.
std::string toLowerAscii(std::string_view text);
bool equalsLowerAscii(std::string_view text, std::string_view lowerTarget);

bool isXmlSpace(char c);
std::string_view trimmed(std::string_view text);

// All text and CDATA below `node`, in document order, trimmed.
std::string innerText(const pugi::xml_node &node);

// Calls `visit(element)` for every element below `root` (not `root` itself) in document
// order; stops early when `visit` returns false. These walks (and the one below) raise
// WorkInterrupted once an interruption is requested. pugixml's own traversal is iterative (deep
// nesting cannot exhaust the stack) and much cheaper than stepping node by node through
// the public accessors.
template <typename Visit> void forEachDescendantElement(const pugi::xml_node &root, Visit &&visit)
{
    struct Walker : pugi::xml_tree_walker {
        explicit Walker(Visit &v)
            : visit(v)
        {
        }
        bool for_each(pugi::xml_node &node) override
        {
            throwIfWorkInterrupted();
            return node.type() != pugi::node_element ||
                   visit(static_cast<const pugi::xml_node &>(node));
        }
        Visit &visit;
    } walker(visit);
    pugi::xml_node(root).traverse(walker);
}

// Calls `visit(element)` for the elements below `root` that belong to it: a nested element
// named exactly `nestedName` (a Placemark inside a Placemark) is neither visited nor
// descended into, so walking every such element's own content visits each element once
// instead of once per enclosing element. Stops early when `visit` returns false.
template <typename Visit>
void forEachOwnElement(const pugi::xml_node &root, std::string_view nestedName, Visit &&visit)
{
    pugi::xml_node current = root.first_child();
    while (current) {
        throwIfWorkInterrupted();
        if (current.type() == pugi::node_element && nestedName != current.name()) {
            if (!visit(static_cast<const pugi::xml_node &>(current)))
                return;
            if (pugi::xml_node child = current.first_child()) {
                current = child;
                continue;
            }
        }
        while (current != root && !current.next_sibling())
            current = current.parent();
        if (current == root)
            break;
        current = current.next_sibling();
    }
}

// Every element named exactly `qualifiedName` (prefix included) in the document.
template <typename Visit>
void forEachElementNamed(const pugi::xml_document &document, std::string_view qualifiedName,
                         Visit &&visit)
{
    forEachDescendantElement(document, [&](const pugi::xml_node &element) {
        if (qualifiedName == element.name())
            visit(element);
        return true;
    });
}

// Plain decimal notation only: optional sign, digits with an optional fraction (".5" and
// "5." included), optional exponent. "nan", "inf", hexadecimal and anything with other
// characters are not numbers; neither is a value too large for a double (a value too
// small to represent becomes zero).
std::optional<double> parseDecimalNumber(std::string_view text);
// Decimal digits with an optional sign, within 64 bits.
std::optional<qint64> parseDecimalInteger(std::string_view text);

// Fixed-point text with `decimals` digits after the point, independent of the locale.
std::string formatFixed(double value, int decimals);

} // namespace velto::detail
