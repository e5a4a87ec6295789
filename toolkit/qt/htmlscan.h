#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit::qt {

// What a page of HTML will ask of the text layout, read from its tags before any of it reaches
// the layout, whose cost grows far faster than the page with some shapes of it (a table within a
// table doubles the work, a list of thousands of items squares it, a word of a million letters
// cannot be broken cheaply).
struct HtmlDemands {
    // The most elements open at once, counting each that the parser closes implicitly (a <p>
    // before a block, an <li> before the next) as closed.
    int depth = 0;
    // The most tables open at once.
    int tableDepth = 0;
    // Start tags in all.
    std::size_t elements = 0;
    // The longest run of printable ASCII without a space in the text between tags.
    std::size_t longestWord = 0;
    // The files the page draws in, as written: pictures, style sheets and backgrounds, in the
    // order they appear, each once.
    std::vector<std::string> resources;
};

// The demands of a page in UTF-8. The scan stops once the depth passes the limit: such a page is
// refused whatever else it holds.
HtmlDemands scanHtml(std::string_view html, int depthLimit);

}  // namespace toolkit::qt
