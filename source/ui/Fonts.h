#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's one font family. This is the only place that names a typeface:
// "Segoe UI" where the system has it (Windows), otherwise the Open Sans faces
// compiled into the plug-in, a humanist sans-serif of the same build.
namespace quarn::ui
{
// Every size the editor uses is a design size; the drawn height is 1.23 times
// larger. A layout that gives a drawn height (14.76, 17.22, ...) passes the
// design size (12, 14, ...), never the drawn one.
constexpr float fontScale = 1.23f;

juce::Font uiFont (float designSize, bool bold = false);

// JUCE's own widgets ask for the default sans-serif font; this turns such a
// font into the editor's at the same drawn height and weight and leaves any
// other font alone.
juce::Font toUiFont (const juce::Font& font);

// The design sizes of the few texts whose layouts give a whole-number drawn
// height instead of a multiple of 1.23: those heights are rounded drawn
// sizes (18 for 18.45, 16 for 15.99, 15 for 14.76).
constexpr float comboDesignSize = 12.0f;       // combo boxes lower than 30 px (drawn 15)
constexpr float tallComboDesignSize = 13.0f;   // combo boxes of 30 px and more (drawn 16)
constexpr float linkDesignSize = 12.0f;        // hyperlinks (drawn 15)
constexpr float searchFieldDesignSize = 15.0f; // the groove search field (drawn 18)

// True when the system's own "Segoe UI" is used rather than the embedded face.
bool usesSystemTypeface();
} // namespace quarn::ui
