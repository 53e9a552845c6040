#pragma once

namespace quarn
{
// A sound source the engine can play in place of its own output: the groove
// browser's preview, another processor. The engine never sees more of it, so
// it needs no plug-in module.
class PreviewSource
{
public:
    virtual ~PreviewSource() = default;

    // The rate the source was prepared at; it plays only at the engine's.
    virtual double previewSampleRate() const noexcept = 0;
    // Audio thread: renders the next frames of the source into two channels.
    virtual void renderPreview (float* left, float* right, int frames) noexcept = 0;
};
} // namespace quarn
