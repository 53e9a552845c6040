/*
 * Builds the shared clipboard on the first call; it starts without content.
 */
#include "editing/CopiedRow.h"

namespace quarn
{
RowClipboard& rowClipboard()
{
    static RowClipboard clipboard;
    return clipboard;
}
} // namespace quarn
