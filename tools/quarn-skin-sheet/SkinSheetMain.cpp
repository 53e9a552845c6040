// quarn-skin-sheet: paints every widget state of the editor's look into one
// PNG (docs/screens/skin-sheet.png), without a host or a window.

#include "WidgetSheet.h"

#include <iostream>

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const auto out = juce::File::getCurrentWorkingDirectory().getChildFile (argc > 1 ? argv[1] : "skin-sheet.png");

    quarn::tools::WidgetSheet sheet;
    const auto picture = sheet.createComponentSnapshot (sheet.getLocalBounds(), true, 1.0f);

    out.deleteFile();
    juce::FileOutputStream stream (out);
    juce::PNGImageFormat png;
    if (! stream.openedOk() || ! png.writeImageToStream (picture, stream))
    {
        std::cerr << "quarn-skin-sheet: cannot write " << out.getFullPathName() << "\n";
        return 1;
    }
    std::cout << out.getFullPathName() << "\n";
    return 0;
}
