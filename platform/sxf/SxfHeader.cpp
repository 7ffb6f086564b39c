#include "platform/sxf/SxfHeader.h"

#include "common/Utf8.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace tarvek::sxf {

namespace {

const char* const kHex = "0123456789ABCDEF";

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

void requireHeaderText(std::string_view what, std::string_view value)
{
    if (value.find_first_of(",()'") != std::string_view::npos) {
        throw std::invalid_argument(std::string("the header's ") + std::string(what) + " \"" + std::string(value) +
                                    "\" holds a comma, a parenthesis or a quote");
    }
}

// A header value: a string or a list of values.
struct Value {
    std::size_t at = 0; // where it begins in the header's text
    bool isList = false;
    std::string text; // decoded
    std::vector<Value> items;
};

class HeaderParser {
public:
    explicit HeaderParser(std::string_view text) : s_(text) {}

    struct Entity {
        std::size_t at = 0;
        std::string name;
        std::vector<Value> values;
    };

    // NAME(values); at the current place.
    Entity entity()
    {
        const std::size_t at = i_;
        const std::size_t open = s_.find('(', i_);
        if (open == std::string_view::npos) {
            throw StepTextFault("a header entity without its parameters", at);
        }
        std::string name(s_.substr(i_, open - i_));
        i_ = open;
        Value list = value();
        if (i_ >= s_.size() || s_[i_] != ';') {
            throw StepTextFault("the header entity " + name + " does not end with ';'", i_);
        }
        ++i_;
        return {at, std::move(name), std::move(list.items)};
    }

    bool atEnd() const { return i_ >= s_.size(); }

private:
    Value value()
    {
        if (i_ >= s_.size()) {
            throw StepTextFault("the header is cut short", i_);
        }
        Value v;
        v.at = i_;
        if (s_[i_] == '(') {
            v.isList = true;
            ++i_;
            if (i_ < s_.size() && s_[i_] == ')') {
                ++i_;
                return v;
            }
            while (true) {
                if (v.items.size() > 64) {
                    throw StepTextFault("a header list of more than 64 values", i_);
                }
                v.items.push_back(value());
                if (i_ < s_.size() && s_[i_] == ',') {
                    ++i_;
                    continue;
                }
                if (i_ < s_.size() && s_[i_] == ')') {
                    ++i_;
                    return v;
                }
                throw StepTextFault("a header list that is not closed", i_);
            }
        }
        if (s_[i_] == '\'') {
            std::size_t k = i_ + 1;
            while (true) {
                if (k >= s_.size()) {
                    throw StepTextFault("a header string that is not closed", i_);
                }
                if (s_[k] == '\'') {
                    if (k + 1 < s_.size() && s_[k + 1] == '\'') {
                        k += 2;
                        continue;
                    }
                    break;
                }
                ++k;
            }
            try {
                v.text = decodeStepString(s_.substr(i_ + 1, k - i_ - 1));
            } catch (const StepTextFault& e) {
                throw StepTextFault(e.what(), i_ + 1 + e.offset());
            }
            i_ = k + 1;
            return v;
        }
        if (s_[i_] == '$') {
            ++i_;
            return v;
        }
        throw StepTextFault("a header value that is neither a string nor a list", i_);
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

const std::string& onlyText(const Value& v, std::string_view what)
{
    if (v.isList) {
        if (v.items.size() == 1 && !v.items[0].isList) {
            return v.items[0].text;
        }
        throw StepTextFault("the header's " + std::string(what) + " is not one string", v.at);
    }
    return v.text;
}

} // namespace

std::string encodeStepString(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    const std::u16string units = utf8::toUtf16(utf8);
    bool wide = false;
    for (char16_t u : units) {
        if (u < 0x80) {
            if (wide) {
                out += "\\X0\\";
                wide = false;
            }
            if (u < 0x20 || u == 0x7F) {
                // A string holds printable characters only: the others as
                // their escape, which the reader turns back into them.
                out += "\\X\\";
                out += kHex[(u >> 4) & 0xF];
                out += kHex[u & 0xF];
                continue;
            }
            const char c = static_cast<char>(u);
            if (c == '\'' || c == '\\') {
                out += c;
            }
            out += c;
            continue;
        }
        if (!wide) {
            out += "\\X2\\";
            wide = true;
        }
        for (int shift = 12; shift >= 0; shift -= 4) {
            out += kHex[(u >> shift) & 0xF];
        }
    }
    if (wide) {
        out += "\\X0\\";
    }
    return out;
}

std::string decodeStepString(std::string_view body)
{
    std::string out;
    std::size_t i = 0;
    while (i < body.size()) {
        const char c = body[i];
        if (c == '\'') {
            // only doubled, as the parser found it
            out += '\'';
            i += 2;
            continue;
        }
        if (c != '\\') {
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) {
                throw StepTextFault("a string with a byte that is not printable ASCII", i);
            }
            out += c;
            ++i;
            continue;
        }
        const std::string_view rest = body.substr(i);
        if (rest.starts_with("\\\\")) {
            out += '\\';
            i += 2;
        } else if (rest.size() >= 4 && (rest.starts_with("\\X2\\") || rest.starts_with("\\x2\\"))) {
            const std::size_t escape = i;
            i += 4;
            std::u16string units;
            while (i + 4 <= body.size() && body[i] != '\\') {
                int unit = 0;
                for (int k = 0; k < 4; ++k) {
                    const int h = hexValue(body[i + static_cast<std::size_t>(k)]);
                    if (h < 0) {
                        throw StepTextFault("a \\X2\\ escape with a digit that is not hexadecimal", i);
                    }
                    unit = unit * 16 + h;
                }
                units += static_cast<char16_t>(unit);
                i += 4;
            }
            const std::string_view tail = body.substr(i);
            if (!(tail.starts_with("\\X0\\") || tail.starts_with("\\x0\\"))) {
                throw StepTextFault("a \\X2\\ escape that does not end with \\X0\\", i);
            }
            i += 4;
            const auto text = utf8::fromUtf16(units);
            if (!text) {
                throw StepTextFault("a \\X2\\ escape with a lone surrogate", escape);
            }
            out += *text;
        } else if (rest.size() >= 5 && (rest.starts_with("\\X\\") || rest.starts_with("\\x\\"))) {
            const int hi = hexValue(rest[3]);
            const int lo = hexValue(rest[4]);
            if (hi < 0 || lo < 0) {
                throw StepTextFault("a \\X\\ escape with a digit that is not hexadecimal", i);
            }
            utf8::appendCodePoint(out, static_cast<std::uint32_t>(hi * 16 + lo));
            i += 5;
        } else {
            throw StepTextFault("a backslash that starts no escape in a string", i);
        }
    }
    return out;
}

std::string writeHeader(const SxfHeader& h, std::string_view eol, std::string_view indent)
{
    requireHeaderText("file name", h.fileName);
    requireHeaderText("time stamp", h.timeStamp);
    requireHeaderText("author", h.author);
    requireHeaderText("organization", h.organization);
    requireHeaderText("version", h.version);
    requireHeaderText("originating system", h.originatingSystem);
    requireHeaderText("authorization", h.authorization);
    if (h.mode.find_first_of(" ,()'") != std::string::npos || h.mode.empty()) {
        throw std::invalid_argument("the header's mode \"" + h.mode + "\" is not one word");
    }
    auto q = [](std::string_view s) { return "'" + encodeStepString(s) + "'"; };
    std::string out;
    out += "ISO-10303-21;";
    out += eol;
    out += "HEADER;";
    out += eol;
    out += "FILE_DESCRIPTION(('SCADEC level2 " + h.mode + "'),";
    out += eol;
    out += indent;
    out += "'2;1');";
    out += eol;
    const std::string fields[] = {
        q(h.fileName), q(h.timeStamp),         "(" + q(h.author) + ")", "(" + q(h.organization) + ")",
        q(h.version),  q(h.originatingSystem), q(h.authorization)};
    out += "FILE_NAME(";
    for (std::size_t i = 0; i < 7; ++i) {
        if (i > 0) {
            out += indent;
        }
        out += fields[i];
        out += (i < 6) ? "," : ");";
        out += eol;
    }
    out += "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));";
    out += eol;
    out += "ENDSEC;";
    out += eol;
    out += "DATA;";
    out += eol;
    return out;
}

SxfHeader parseHeader(std::string_view text)
{
    HeaderParser parser(text);
    SxfHeader h;
    bool description = false, name = false, schema = false;
    while (!parser.atEnd()) {
        auto [at, entity, values] = parser.entity();
        auto fault = [at = at](const std::string& what) { return StepTextFault(what, at); };
        if (entity == "FILE_DESCRIPTION") {
            if (values.size() != 2) {
                throw fault("FILE_DESCRIPTION has not two values");
            }
            const std::string& first = onlyText(values[0], "description");
            std::vector<std::string> words;
            std::size_t from = 0;
            while (from <= first.size()) {
                const std::size_t next = std::min(first.find(' ', from), first.size());
                if (next > from) {
                    words.emplace_back(first.substr(from, next - from));
                }
                from = next + 1;
            }
            if (words.empty() || words[0] != "SCADEC") {
                throw fault("not an SXF file (its description does not begin with SCADEC)");
            }
            if (words.size() != 3) {
                throw fault("the description \"" + first + "\" is not SCADEC, a level and a mode");
            }
            if (words[1] != "level2") {
                throw fault("an SXF file of " + words[1] + " (only level2 is read)");
            }
            if (words[2] != "feature_mode" && words[2] != "AP202_mode" && words[2] != "ambi_mode") {
                throw fault("an SXF file in the unknown mode " + words[2]);
            }
            if (onlyText(values[1], "implementation level") != "2;1") {
                throw StepTextFault("an implementation level other than 2;1", values[1].at);
            }
            h.mode = words[2];
            description = true;
        } else if (entity == "FILE_NAME") {
            if (values.size() != 7) {
                throw fault("FILE_NAME has " + std::to_string(values.size()) + " values, not 7");
            }
            h.fileName = onlyText(values[0], "file name");
            h.timeStamp = onlyText(values[1], "time stamp");
            h.author = onlyText(values[2], "author");
            h.organization = onlyText(values[3], "organization");
            h.version = onlyText(values[4], "version");
            h.originatingSystem = onlyText(values[5], "originating system");
            h.authorization = onlyText(values[6], "authorization");
            name = true;
        } else if (entity == "FILE_SCHEMA") {
            schema = true;
        } else {
            throw fault("the header entity " + entity + " is not one of an SXF file");
        }
    }
    // What is missing is missing from the header as a whole: its first line.
    if (!description) {
        throw StepTextFault("the header has no FILE_DESCRIPTION", 0);
    }
    if (!name) {
        throw StepTextFault("the header has no FILE_NAME", 0);
    }
    if (!schema) {
        throw StepTextFault("the header has no FILE_SCHEMA", 0);
    }
    return h;
}

SxfHeader headerForSave(SxfHeader header, const std::filesystem::path& path)
{
    // The name there is only informative.
    std::string name = path.filename().string();
    for (char& c : name) {
        if (c == ',' || c == '(' || c == ')' || c == '\'') {
            c = '_';
        }
    }
    header.fileName = name;
    if (header.timeStamp.empty()) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                      local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        header.timeStamp = buffer;
    }
    return header;
}

} // namespace tarvek::sxf
