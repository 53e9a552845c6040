/*
 * Checks a scan that accepts XML text when no more than a given number of elements are open at
 * once. Shallow text can be refused too, when it holds markup such as comments, CDATA, a DOCTYPE
 * or inner processing instructions.
 */
#include "document/XmlNesting.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using quarn::xmlNestsWithin;

bool within (const std::string& text, int depth)
{
    // The size is passed along, so text after an embedded zero byte is still within the given
    // range.
    return xmlNestsWithin (text.data(), text.size(), depth);
}

std::string nested (const std::string& open, int levels)
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += open;
    return text;
}

TEST (XmlNesting, CountsOnlyElementsThatStayOpen)
{
    const std::string state =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QuarnLab version=\"6\"><Sequence title=\"a &lt;b&gt; /&gt;\">"
        "<Page b=\"0\" events=\"AAAA\"/></Sequence><Controls><PARAM id=\"x\" value=\"1\"/>"
        "<PARAM id='y' value='2' /></Controls></QuarnLab>";
    // Two elements are open at most: QuarnLab with Sequence or Controls inside. Page and PARAM
    // close themselves, and the escaped brackets in the title do not count.
    EXPECT_TRUE (within (state, 2));
    EXPECT_FALSE (within (state, 1));
    EXPECT_TRUE (within (nested ("<a/>", 10000), 1));
    EXPECT_TRUE (within (nested ("<a></a>", 10000), 1));
    EXPECT_TRUE (within ("<a>text with > and \xc3\xa9</a>", 1));
}

TEST (XmlNesting, RefusesDeepOrAmbiguousDocuments)
{
    // The nested entries hold 40 open elements against a limit of 32. The others are shallow and
    // must be refused for their markup.
    const std::string refused[] = {
        nested ("<a>", 40),
        nested ("<a x=\"/>\">", 40), // a quoted "/>" closes nothing
        nested ("< a >", 40),        // the parser allows a gap after '<'
        nested ("<a\xc3\xa9>", 40),  // non-ASCII names
        nested ("<a x\xc3\xa9='1'>", 40),
        "<a><!-- <b> --></a>",
        "<!DOCTYPE a [<!ENTITY e \"<b>\">]><a>&e;</a>",
        "<a><![CDATA[x]]></a>",
        "<a><?pi?></a>",
        "<a <b>>",
    };
    for (const auto& text : refused)
        EXPECT_FALSE (within (text, 32)) << text.substr (0, 40);
}

TEST (XmlNesting, StopsAtAZeroByteLikeTheParser)
{
    std::string text = "<a></a>";
    text += '\0';
    // These 40 open tags would break the limit of 1 if the scan read past the zero byte.
    text += nested ("<a>", 40);
    EXPECT_TRUE (within (text, 1));
}
} // namespace
