/*
 * Measures how deeply XML elements nest in one forward pass, with a counter in place of recursion.
 * xmlNestsWithin finds each '<', lowers the depth for closing tags and asks scanStartTag what a
 * start tag does to it. The Scanner they share moves only forward and stops at its end pointer.
 */
#include "document/XmlNesting.h"

#include <cstring>

namespace quarn
{
namespace
{
    bool isSpace (char c)
    {
        return c == ' ' || (c >= 9 && c <= 13);
    }

    bool isNameChar (char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
            || c == ':' || c == '.';
    }

    struct Scanner
    {
        const char* p;
        const char* end;

        // Reads as 0 past the end, which is no name character, so a tag cut short ends as
        // notAnElement.
        char peek (size_t ahead = 0) const { return p + ahead < end ? p[ahead] : 0; }
        void skipSpace()
        {
            while (p < end && isSpace (*p))
                ++p;
        }
        void skipName()
        {
            while (p < end && isNameChar (*p))
                ++p;
        }
        // Moves past the next occurrence of c, or to the end.
        void skipPast (char c)
        {
            while (p < end && *p != c)
                ++p;
            if (p < end)
                ++p;
        }
    };

    enum class Tag
    {
        opens,
        closesItself,
        notAnElement, // the parser would stop reading this tag here
        refused
    };

    // p is just after the '<' of a start tag.
    Tag scanStartTag (Scanner& s)
    {
        s.skipSpace();
        // The cast is needed because char may be signed, which would make bytes from 0x80 up
        // negative.
        if (! isNameChar (s.peek()))
            return (unsigned char) s.peek() >= 0x80 ? Tag::refused : Tag::notAnElement;
        s.skipName();
        for (;;)
        {
            s.skipSpace();
            const char c = s.peek();
            if (c == '/' && s.peek (1) == '>')
            {
                s.p += 2;
                return Tag::closesItself;
            }
            if (c == '>')
            {
                ++s.p;
                return Tag::opens;
            }
            if ((unsigned char) c >= 0x80 || c == '<')
                return Tag::refused;
            if (! isNameChar (c))
                return Tag::notAnElement;
            s.skipName();
            s.skipSpace();
            if (s.peek() != '=')
                return (unsigned char) s.peek() >= 0x80 || s.peek() == '<' ? Tag::refused : Tag::notAnElement;
            ++s.p;
            s.skipSpace();
            const char quote = s.peek();
            if (quote != '"' && quote != '\'')
                return (unsigned char) quote >= 0x80 || quote == '<' ? Tag::refused : Tag::notAnElement;
            ++s.p;
            // Jumps over the whole quoted value, so a '>' or '/>' inside it does not end the tag.
            s.skipPast (quote);
        }
    }
} // namespace

bool xmlNestsWithin (const char* text, size_t length, int maxDepth)
{
    const size_t n = strnlen (text, length); // the parser stops at a zero byte
    Scanner s { text, text + n };

    s.skipSpace();
    if (s.peek() == '<' && s.peek (1) == '?')
    {
        while (s.p < s.end && ! (s.peek() == '?' && s.peek (1) == '>'))
            ++s.p;
        // A match means two characters remain, so the step stays in bounds; an unclosed header
        // leaves p at the end.
        s.p += s.p < s.end ? 2 : 0;
    }

    int depth = 0;
    while (s.p < s.end)
    {
        if (*s.p != '<')
        {
            ++s.p;
            continue;
        }
        const char next = s.peek (1);
        if (next == '!' || next == '?')
            return false;
        if (next == '/')
        {
            // Held at 0 so that stray closing tags cannot build up credit against later opening
            // ones.
            depth = depth > 0 ? depth - 1 : 0;
            s.skipPast ('>');
            continue;
        }
        ++s.p;
        switch (scanStartTag (s))
        {
            case Tag::opens:
                // With maxDepth 1, "<a><b/><c>" fails at c: a makes the depth 1, b leaves it alone
                // and c makes it 2.
                if (++depth > maxDepth)
                    return false;
                break;
            case Tag::refused: return false;
            case Tag::closesItself:
            // The depth stays as it is, and the search for the next '<' resumes where the tag scan
            // stopped.
            case Tag::notAnElement: break;
        }
    }
    return true;
}
} // namespace quarn
