#include "core/kmz/xml_support.h"

#include "core/kmz/xml_page_cache.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace velto::detail {

namespace {

bool isSpaceOnly(const char *begin, const char *end)
{
    for (const char *p = begin; p != end; ++p) {
        if (!isXmlSpace(*p))
            return false;
    }
    return true;
}

// Text outside the root element, which pugixml drops silently.
void checkOutsideRoot(const char *data, std::size_t size)
{
    const char *end = data + size;
    const char *firstMarkup = static_cast<const char *>(std::memchr(data, '<', size));
    if (!firstMarkup)
        throw XmlSyntaxError("no root element");
    if (!isSpaceOnly(data, firstMarkup))
        throw XmlSyntaxError("text before the root element");
    const char *lastMarkup = end;
    while (lastMarkup != data && lastMarkup[-1] != '>')
        --lastMarkup;
    if (!isSpaceOnly(lastMarkup, end))
        throw XmlSyntaxError("text after the root element");
}

// The depth of the deepest element below the document (its root element is depth 1).
int elementDepth(const pugi::xml_document &document)
{
    struct Walker : pugi::xml_tree_walker {
        int deepest = 0;
        bool for_each(pugi::xml_node &node) override
        {
            throwIfWorkInterrupted();
            if (node.type() == pugi::node_element)
                deepest = std::max(deepest, depth() + 1);
            return deepest <= kMaxXmlDepth;
        }
    } walker;
    pugi::xml_node(document).traverse(walker);
    return walker.deepest;
}

} // namespace

void loadXml(pugi::xml_document &document, QByteArray &text, pugi::xml_encoding encoding,
             bool keepLayout)
{
    installXmlPageCache();
    const auto size = static_cast<std::size_t>(text.size());
    char *data = text.data(); // detaches a shared array, so parsing in place is safe
    if (size == 0)
        throw XmlSyntaxError("empty document");
    if (std::memchr(data, '\0', size))
        throw XmlSyntaxError("NUL character in document");
    checkOutsideRoot(data, size);
    const unsigned options = keepLayout
                                 ? pugi::parse_default | pugi::parse_declaration |
                                       pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype
                                 : pugi::parse_default | pugi::parse_ws_pcdata;
    const pugi::xml_parse_result result =
        document.load_buffer_inplace(data, size, options, encoding);
    if (!result) {
        throw XmlSyntaxError(std::string(result.description()) + " at offset " +
                             std::to_string(result.offset));
    }
    int roots = 0;
    for (const pugi::xml_node &child : document.children()) {
        if (child.type() == pugi::node_element)
            ++roots;
    }
    if (roots != 1)
        throw XmlSyntaxError(roots == 0 ? "no root element" : "more than one root element");
    if (elementDepth(document) > kMaxXmlDepth)
        throw XmlSyntaxError("elements nested more than " + std::to_string(kMaxXmlDepth) + " deep");
}

std::string_view localName(const pugi::xml_node &node)
{
    const std::string_view name(node.name());
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string toLowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool equalsLowerAscii(std::string_view text, std::string_view lowerTarget)
{
    if (text.size() != lowerTarget.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerTarget[i])
            return false;
    }
    return true;
}

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isXmlSpace(text[begin]))
        ++begin;
    while (end > begin && isXmlSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::string innerText(const pugi::xml_node &node)
{
    std::string text;
    const auto append = [&text](const pugi::xml_node &n) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
            text += n.value();
    };
    // Text nodes are leaves, so a walk over all descendants (not only elements) is needed.
    pugi::xml_node current = node.first_child();
    while (current) {
        append(current);
        if (pugi::xml_node child = current.first_child()) {
            current = child;
            continue;
        }
        while (current != node && !current.next_sibling())
            current = current.parent();
        if (current == node)
            break;
        current = current.next_sibling();
    }
    return std::string(trimmed(text));
}

std::optional<double> parseDecimalNumber(std::string_view text)
{
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t mantissaStart = pos;
    std::size_t integerDigits = 0;
    std::size_t fractionDigits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        ++pos;
        ++integerDigits;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            ++pos;
            ++fractionDigits;
        }
    }
    if (integerDigits + fractionDigits == 0)
        return std::nullopt;
    const std::size_t mantissaEnd = pos;
    long long exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        const std::size_t digitsStart = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (text[pos] - '0');
            ++pos;
        }
        if (pos == digitsStart)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (pos != text.size())
        return std::nullopt;

    double value = 0;
    const char *first = text.data() + mantissaStart;
    const char *last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Too large is not a number (it would turn every later computation into infinity);
        // too small is zero. Tell them apart by the decimal position of the first non-zero
        // digit.
        auto leading = static_cast<long long>(integerDigits);
        bool nonZero = false;
        for (std::size_t i = mantissaStart; i < mantissaEnd; ++i) {
            const char c = text[i];
            if (c == '.')
                continue;
            if (c != '0') {
                nonZero = true;
                break;
            }
            --leading;
        }
        if (nonZero && leading + exponent > 0)
            return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != last)
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<qint64> parseDecimalInteger(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::size_t pos = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        pos = 1;
    }
    if (pos == text.size())
        return std::nullopt;
    // Accumulate as a negative number so the full range, down to the minimum, fits.
    qint64 value = 0;
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9')
            return std::nullopt;
        const int digit = c - '0';
        if (value < (kMin + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == kMin)
            return std::nullopt;
        value = -value;
    }
    return value;
}

std::string formatFixed(double value, int decimals)
{
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return std::to_string(value);
    return std::string(buffer, end);
}

} // namespace velto::detail
