/*
 * Measures a page of HTML in one forward pass, without building a tree. scanHtml() runs a Scanner
 * whose position at_ only moves forward: scan() hands tags to tag() and the text between them to
 * text(). Start tags go on to open(), which reads the attributes, notes the files they name and
 * pushes the element on open_; end tags go to close(), which pops it. Both depths are high-water
 * marks of that stack, so tables_ must keep in step with it.
 */
#include "toolkit/qt/htmlscan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

namespace toolkit::qt {

namespace {

using Names = std::initializer_list<std::string_view>;

bool among(std::string_view name, Names names) { return std::find(names.begin(), names.end(), name) != names.end(); }

// Elements that hold nothing and have no end tag.
bool isVoid(std::string_view name) {
    return among(name, {"area", "base", "basefont", "br", "col", "embed", "frame", "hr", "img", "input", "keygen",
                        "link", "meta", "param", "source", "track", "wbr"});
}

// Elements whose content is not markup.
bool isRawText(std::string_view name) { return among(name, {"script", "style", "textarea", "xmp"}); }

// Elements that end an open paragraph.
bool isBlock(std::string_view name) {
    return among(name, {"address", "blockquote", "center", "dd", "div", "dl", "dt", "h1",  "h2",    "h3",
                        "h4",      "h5",         "h6",     "hr", "li",  "ol", "p",  "pre", "table", "ul"});
}

// An element that a start tag closes implicitly: the nearest open one of its kind, unless one
// of the elements that scope it comes first.
struct ImpliedEnd {
    Names starts;
    Names closes;
    Names scopes;
};

// The scopes at work: with table, tr, td open, a new tr finds the tr before the table and closes
// it with its td, while a tr in a table nested in that td meets the inner table first and closes
// nothing.
const std::array kImpliedEnds = {
    ImpliedEnd{{"li"}, {"li"}, {"ul", "ol", "table"}},
    ImpliedEnd{{"dt", "dd"}, {"dt", "dd"}, {"dl", "table"}},
    ImpliedEnd{{"td", "th"}, {"td", "th"}, {"tr", "table"}},
    ImpliedEnd{{"tr"}, {"tr"}, {"table", "thead", "tbody", "tfoot"}},
    ImpliedEnd{{"thead", "tbody", "tfoot"}, {"thead", "tbody", "tfoot"}, {"table"}},
    ImpliedEnd{{"option"}, {"option"}, {"select"}},
};

// The cast matters: isalnum() is undefined for a negative char, which a byte of a UTF-8 letter may
// be.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The few entities that a file name may be written with; any other stays as written, and the
// file it names is then not found, which draws nothing in.
std::string decodedEntities(std::string_view value) {
    static constexpr std::array<std::pair<std::string_view, char>, 5> kEntities = {
        {{"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&lt;", '<'}, {"&gt;", '>'}}};
    std::string decoded;
    // One pass over the text, never over its own output: &amp;lt; becomes &lt; and stays so, since
    // the search goes on after the entity it replaced.
    for (std::size_t i = 0; i < value.size();) {
        const auto entity = std::find_if(kEntities.begin(), kEntities.end(),
                                         [&](const auto& known) { return value.substr(i).starts_with(known.first); });
        if (entity == kEntities.end()) {
            decoded += value[i++];
            continue;
        }
        decoded += entity->second;
        i += entity->first.size();
    }
    return decoded;
}

class Scanner {
public:
    Scanner(std::string_view html, int depthLimit) : html_(html), depthLimit_(depthLimit) {}

    HtmlDemands scan() {
        // Depth grows by one element at a time, so with a limit of 30 the scan stops at depth 31,
        // and the other counts then cover only the page up to that tag.
        while (at_ < html_.size() && demands_.depth <= depthLimit_) {
            // A '<' that ends the page is plain text: tag() reads the character after it
            // unchecked.
            if (html_[at_] == '<' && at_ + 1 < html_.size()) {
                endWord();
                tag();
            } else {
                text(html_[at_++]);
            }
        }
        endWord();
        return demands_;
    }

private:
    void text(char c) {
        // Bytes of a letter beyond ASCII end the word whether char is signed or not: they are
        // either negative or above 0x7F.
        const bool wordChar = c > ' ' && c < '\x7F';
        if (wordChar)
            ++word_;
        else
            endWord();
    }

    void endWord() {
        demands_.longestWord = std::max(demands_.longestWord, word_);
        word_ = 0;
    }

    void skipPast(std::string_view end) {
        const std::size_t found = html_.find(end, at_);
        at_ = found == std::string_view::npos ? html_.size() : found + end.size();
    }

    void tag() {
        const char next = html_[at_ + 1];
        // Tested before the other '<!' forms, because a comment may hold a '>' and ends only at
        // its '-->'.
        if (html_.substr(at_).starts_with("<!--")) {
            at_ += 4;
            return skipPast("-->");
        }
        if (next == '!' || next == '?') return skipPast(">");
        if (next == '/') {
            at_ += 2;
            const std::string name = readName();
            skipPast(">");
            return close(name);
        }
        // Consuming the '<' as text keeps the scan moving: in 'a <= b' it begins a word of two.
        if (!isNameChar(next)) return text(html_[at_++]);
        ++at_;
        open(readName());
    }

    std::string readName() {
        const std::size_t start = at_;
        while (at_ < html_.size() && isNameChar(html_[at_])) ++at_;
        return lowered(html_.substr(start, at_ - start));
    }

    void open(const std::string& name) {
        ++demands_.elements;
        // Read first, because void and raw text elements may name files too, though neither is
        // pushed on the stack.
        const bool selfClosed = attributes(name);
        // The content is jumped over whole, so a '<' in a script opens nothing; only a style sheet
        // is searched, for the files it names.
        if (isRawText(name)) {
            const std::size_t start = at_;
            skipPast("</" + name);
            if (name == "style") urls(html_.substr(start, at_ - start));
            return skipPast(">");
        }
        if (isVoid(name) || selfClosed) return;
        // Implied ends go before the push, or the new element would be found as the nearest of its
        // own kind and closed at once.
        for (const ImpliedEnd& implied : kImpliedEnds)
            if (among(name, implied.starts)) closeNearest(implied.closes, implied.scopes);
        if (isBlock(name) && !open_.empty() && open_.back() == "p") open_.pop_back();
        open_.push_back(name);
        demands_.depth = std::max(demands_.depth, static_cast<int>(open_.size()));
        if (name == "table") demands_.tableDepth = std::max(demands_.tableDepth, ++tables_);
    }

    void close(const std::string& name) {
        const auto found = std::find(open_.rbegin(), open_.rend(), name);
        if (found == open_.rend()) return;
        // A reverse iterator's base() points one past its element, so the step forward gives the
        // element itself: with div, p, b open, an end tag for p drops p and b.
        popTo(std::next(found).base());
    }

    void closeNearest(Names kinds, Names scopes) {
        for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
            if (among(*it, scopes)) return;
            if (among(*it, kinds)) return popTo(std::next(it).base());
        }
    }

    // Close the element at the iterator and every one opened within it.
    void popTo(std::vector<std::string>::iterator element) {
        // Counted before the erase, while the elements are still there, so that tables_ stays the
        // number of tables in open_.
        tables_ -= static_cast<int>(std::count(element, open_.end(), "table"));
        open_.erase(element, open_.end());
    }

    // Reads the attributes up to the tag's end; whether the tag closes itself.
    bool attributes(const std::string& element) {
        while (at_ < html_.size()) {
            while (at_ < html_.size() && isSpace(html_[at_])) ++at_;
            if (at_ >= html_.size()) break;
            if (html_[at_] == '>') {
                ++at_;
                return false;
            }
            if (html_.substr(at_).starts_with("/>")) {
                at_ += 2;
                return true;
            }
            const std::size_t start = at_;
            while (at_ < html_.size() && !isSpace(html_[at_]) && html_[at_] != '=' && html_[at_] != '>' &&
                   !html_.substr(at_).starts_with("/>"))
                ++at_;
            // Only a stray '=' stops the loop at its first character; taking it as a name keeps
            // the position moving.
            if (at_ == start) ++at_;
            const std::string name = lowered(html_.substr(start, at_ - start));
            while (at_ < html_.size() && isSpace(html_[at_])) ++at_;
            if (at_ >= html_.size() || html_[at_] != '=') continue;
            ++at_;
            while (at_ < html_.size() && isSpace(html_[at_])) ++at_;
            attribute(element, name, readValue());
        }
        return false;
    }

    std::string readValue() {
        if (at_ < html_.size() && (html_[at_] == '"' || html_[at_] == '\'')) {
            const char quote = html_[at_++];
            const std::size_t start = at_;
            const std::size_t end = html_.find(quote, at_);
            at_ = end == std::string_view::npos ? html_.size() : end + 1;
            return decodedEntities(html_.substr(start, (end == std::string_view::npos ? html_.size() : end) - start));
        }
        // An unquoted value keeps its slashes: src=a/> reads as 'a/', and the tag then ends at the
        // '>' without closing itself.
        const std::size_t start = at_;
        while (at_ < html_.size() && !isSpace(html_[at_]) && html_[at_] != '>') ++at_;
        return decodedEntities(html_.substr(start, at_ - start));
    }

    void attribute(const std::string& element, const std::string& name, const std::string& value) {
        const bool draws =
            (element == "img" && name == "src") || (element == "link" && name == "href") || name == "background";
        if (draws) resource(value);
        if (name == "style") urls(value);
    }

    // The files named by url(...) in style sheet text.
    void urls(std::string_view css) {
        for (std::size_t at = css.find("url("); at != std::string_view::npos; at = css.find("url(", at)) {
            at += 4;
            // Without a closing bracket the name runs to the end of the text.
            const std::size_t end = css.find(')', at);
            std::string_view name = css.substr(at, end == std::string_view::npos ? css.size() - at : end - at);
            // Spaces and quotes are trimmed from both ends, so url( 'a.png' ) gives a.png.
            while (!name.empty() && (isSpace(name.front()) || name.front() == '"' || name.front() == '\''))
                name.remove_prefix(1);
            while (!name.empty() && (isSpace(name.back()) || name.back() == '"' || name.back() == '\''))
                name.remove_suffix(1);
            resource(std::string(name));
        }
    }

    void resource(const std::string& name) {
        // The set answers whether a name is new; the list keeps the order of first appearance.
        if (named_.insert(name).second) demands_.resources.push_back(name);
    }

    std::string_view html_;
    int depthLimit_;
    std::size_t at_ = 0;
    std::size_t word_ = 0;
    int tables_ = 0;
    std::vector<std::string> open_;
    std::set<std::string> named_;
    HtmlDemands demands_;
};

}  // namespace

HtmlDemands scanHtml(std::string_view html, int depthLimit) { return Scanner(html, depthLimit).scan(); }

}  // namespace toolkit::qt
