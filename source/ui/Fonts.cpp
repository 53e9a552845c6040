#include "ui/Fonts.h"

#include "library/EmbeddedResources.h"

namespace quarn::ui
{
namespace
{
    const char* const systemFamily = "Segoe UI";

    juce::Typeface::Ptr embeddedTypeface (const char* identifier)
    {
        size_t size = 0;
        const auto* data = resources::getNamed (identifier, size);
        if (data == nullptr || size == 0)
            return nullptr;
        return juce::Typeface::createSystemTypefaceFor (data, size);
    }

    struct Faces
    {
        bool system = false;
        juce::Typeface::Ptr regular, bold;
    };

    // Looked up once per process; statics make the first use thread-safe.
    const Faces& faces()
    {
        static const Faces instance = [] {
            Faces f;
            f.system = juce::Font::findAllTypefaceNames().contains (systemFamily);
            if (! f.system)
            {
                f.regular = embeddedTypeface ("OpenSansRegular_ttf");
                f.bold = embeddedTypeface ("OpenSansBold_ttf");
            }
            return f;
        }();
        return instance;
    }
} // namespace

bool usesSystemTypeface()
{
    return faces().system;
}

juce::Font uiFont (float designSize, bool bold)
{
    const auto height = designSize * fontScale;
    const auto& f = faces();
    if (f.system)
        return juce::Font (systemFamily, height, bold ? juce::Font::bold : juce::Font::plain);

    const auto& face = bold ? f.bold : f.regular;
    if (face == nullptr || f.regular == nullptr) // a build without the embedded faces still draws text
        return juce::Font (height, bold ? juce::Font::bold : juce::Font::plain);
#if JUCE_WINDOWS
    // Windows loads a face from memory without its style, so a font holding
    // it would draw the bold face at regular weight. Loading registers both
    // faces with the process under one family (they stay loaded with
    // `faces`): asking for the family by name and weight picks the right one.
    return juce::Font (f.regular->getName(), height, bold ? juce::Font::bold : juce::Font::plain);
#else
    return juce::Font (face).withHeight (height);
#endif
}

juce::Font toUiFont (const juce::Font& font)
{
    if (font.getTypefaceName() != juce::Font::getDefaultSansSerifFontName())
        return font;
    auto result = uiFont (font.getHeight() / fontScale, font.isBold());
    if (font.isUnderlined())
        result.setUnderline (true);
    return result;
}
} // namespace quarn::ui
