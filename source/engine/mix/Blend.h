#pragma once

namespace quarn
{
// What a blending unit (Drive, Crush) adds to the signal it was fed from: the
// processed version minus the send, scaled by the blend. At 0 the signal is left
// exactly as it was; at 1 the sent share is replaced by the processed version.
inline float blendTerm (float processed, float send, float blend) noexcept
{
    return (processed - send) * blend;
}
} // namespace quarn
