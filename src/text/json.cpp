#include "text/json.h"

#include <cstdlib>

namespace Json {

namespace {

constexpr int kProfondeurMax = 200;

// Standard UTF-8 encoding of one code point: for example, U+00E9 is below 0x800 and becomes 0xC3
// 0xA9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

class Lecteur {
public:
    explicit Lecteur(std::string_view texte) : t_(texte) {}

    std::optional<Value> tout() {
        Value v;
        if (!valeur(v, 0)) return std::nullopt;
        blancs();
        // Anything other than whitespace after the value, as in "1 2", makes the whole text
        // invalid.
        if (at_ != t_.size()) return std::nullopt;
        return v;
    }

private:
    void blancs() {
        while (at_ < t_.size() && (t_[at_] == ' ' || t_[at_] == '\t' || t_[at_] == '\n' || t_[at_] == '\r'))
            ++at_;
    }
    bool mot(std::string_view m) {
        if (t_.substr(at_, m.size()) != m) return false;
        at_ += m.size();
        return true;
    }
    bool valeur(Value& v, int profondeur) {
        // The top value is depth 0 and each array or object passes depth + 1 to its contents, so
        // any value reached at depth 201 fails.
        if (profondeur > kProfondeurMax) return false;
        blancs();
        if (at_ >= t_.size()) return false;
        switch (t_[at_]) {
            case '{':
                return objet(v, profondeur);
            case '[':
                return tableau(v, profondeur);
            case '"':
                v.kind = Value::Kind::String;
                return chaine(v.text);
            case 't':
                v.kind = Value::Kind::Boolean;
                v.boolean = true;
                return mot("true");
            case 'f':
                v.kind = Value::Kind::Boolean;
                return mot("false");
            case 'n':
                // For null, v is left as constructed, and every Value handed in here is fresh, so
                // it is already Kind::Null.
                return mot("null");
            default:
                // Any other character is tried as a number, so a stray character fails there for
                // want of a digit.
                return nombre(v);
        }
    }
    bool tableau(Value& v, int profondeur) {
        v.kind = Value::Kind::Array;
        ++at_;
        blancs();
        // An empty array is accepted only right after "[". With a trailing comma, as in "[1,]",
        // the "]" reaches valeur and fails as a number.
        if (mot("]")) return true;
        for (;;) {
            v.items.emplace_back();
            if (!valeur(v.items.back(), profondeur + 1)) return false;
            blancs();
            if (mot("]")) return true;
            if (!mot(",")) return false;
        }
    }
    bool objet(Value& v, int profondeur) {
        v.kind = Value::Kind::Object;
        ++at_;
        blancs();
        if (mot("}")) return true;
        for (;;) {
            blancs();
            std::string nom;
            // Each key must be a string. Duplicate keys are all kept in order, and member()
            // returns the first.
            if (at_ >= t_.size() || t_[at_] != '"' || !chaine(nom)) return false;
            blancs();
            if (!mot(":")) return false;
            v.members.push_back({std::move(nom), Value()});
            if (!valeur(v.members.back().value, profondeur + 1)) return false;
            blancs();
            if (mot("}")) return true;
            if (!mot(",")) return false;
        }
    }
    bool nombre(Value& v) {
        const size_t debut = at_;
        // The optional sign, digits, fraction and exponent are checked before anything is
        // converted. strtod needs a NUL-terminated string, so it is given a copy of only the
        // checked span: "-1.5e2" gives -150.
        mot("-");
        const auto chiffres = [this] {
            const size_t d = at_;
            while (at_ < t_.size() && t_[at_] >= '0' && t_[at_] <= '9') ++at_;
            return at_ > d;
        };
        if (!chiffres()) return false;
        // A dot must be followed by at least one digit, so "1." fails.
        if (mot(".") && !chiffres()) return false;
        if (at_ < t_.size() && (t_[at_] == 'e' || t_[at_] == 'E')) {
            ++at_;
            if (!mot("+")) mot("-");
            if (!chiffres()) return false;
        }
        v.kind = Value::Kind::Number;
        v.number = std::strtod(std::string(t_.substr(debut, at_ - debut)).c_str(), nullptr);
        return true;
    }
    std::optional<char32_t> hex4() {
        // Takes exactly four hex digits of either case; fewer left in the text, or a character
        // that is not hex, fails the whole string.
        if (at_ + 4 > t_.size()) return std::nullopt;
        char32_t c = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = t_[at_++];
            c <<= 4;
            if (h >= '0' && h <= '9')
                c |= static_cast<char32_t>(h - '0');
            else if (h >= 'a' && h <= 'f')
                c |= static_cast<char32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                c |= static_cast<char32_t>(h - 'A' + 10);
            else
                return std::nullopt;
        }
        return c;
    }
    bool chaine(std::string& out) {
        ++at_;
        for (;;) {
            if (at_ >= t_.size()) return false;
            const char c = t_[at_++];
            if (c == '"') return true;
            // Raw bytes below 0x20 must be escaped inside a JSON string. Other bytes, UTF-8
            // sequences included, are copied unchecked.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= t_.size()) return false;
            switch (const char e = t_[at_++]) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    auto u = hex4();
                    if (!u) return false;
                    // A surrogate pair makes one character; a lone half becomes U+FFFD.
                    if (*u >= 0xD800 && *u < 0xDC00 && t_.substr(at_, 2) == "\\u") {
                        const size_t avant = at_;
                        at_ += 2;
                        const auto bas = hex4();
                        if (bas && *bas >= 0xDC00 && *bas < 0xE000)
                            u = 0x10000 + ((*u - 0xD800) << 10) + (*bas - 0xDC00);
                        else
                            at_ = avant;
                    }
                    // This catches lone halves of either kind, including a high half whose pair
                    // failed, so appendUtf8 never encodes a surrogate.
                    if (*u >= 0xD800 && *u < 0xE000) u = 0xFFFD;
                    appendUtf8(out, *u);
                    break;
                }
                default:
                    return false;
            }
        }
    }

    std::string_view t_;
    size_t at_ = 0;
};

}  // namespace

std::string quote(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    // Works byte by byte: every byte of a multi-byte UTF-8 sequence is at least 0x80, so each
    // falls through unchanged.
    for (const char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xf];
                    out += kHex[c & 0xf];
                } else {
                    out += c;
                }
        }
    }
    return out += '"';
}

const Value* Value::member(std::string_view name) const {
    for (const auto& m : members)
        if (m.name == name) return &m.value;
    return nullptr;
}

std::optional<Value> parse(std::string_view utf8) { return Lecteur(utf8).tout(); }

}  // namespace Json
