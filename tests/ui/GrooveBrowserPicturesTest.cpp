/*
 * Drives the browser through one fixed run of states (everything listed, searched, previewing,
 * favourites, no favourites) and paints each into PNG files at three sizes. The states build on
 * one another, so a step moved or removed changes the pictures after it.
 */
#include "BrowserFixture.h"
#include "ui/Skin.h"

namespace quarn::uitest
{
namespace
{
    // Pictures of the groove browser on the real catalogue, written when
    // QUARN_SCREENS_DIR names a folder (they are looked at, not compared).
    struct GrooveBrowserPictures : BrowserRig
    {
        juce::File out;
        ui::Skin skin;

        // The browser is inherited and outlives skin, so it has to let go of the pointer before
        // skin is destroyed.
        ~GrooveBrowserPictures() override { browser->setLookAndFeel (nullptr); }

        void save (const juce::String& name, int width, int height)
        {
            // Layout is done at a height of 800 and scaled while painting: 1024x640 gives scale
            // 0.8 and a browser 1280 wide.
            const float scale = (float) height / 800.0f;
            browser->setBounds (0, 0, juce::roundToInt ((float) width / scale), 800);
            juce::Image image (juce::Image::ARGB, width, height, true);
            {
                juce::Graphics g (image);
                g.addTransform (juce::AffineTransform::scale (scale));
                browser->paintEntireComponent (g, true);
            }
            auto file = out.getChildFile ("groove-browser-" + name + "-" + juce::String (width) + "x"
                                          + juce::String (height) + ".png");
            // FileOutputStream appends to an existing file, so an old picture has to go first.
            file.deleteFile();
            juce::FileOutputStream stream (file);
            ASSERT_TRUE (stream.openedOk()) << file.getFullPathName();
            juce::PNGImageFormat().writeImageToStream (image, stream);
        }

        void allSizes (const juce::String& name)
        {
            save (name, 1280, 800);
            save (name, 1920, 800);
            save (name, 1024, 640);
        }
    };

    TEST_F (GrooveBrowserPictures, WritesTheBrowserPictures)
    {
        const auto folderName = juce::SystemStats::getEnvironmentVariable ("QUARN_SCREENS_DIR", {});
        if (folderName.isEmpty())
            GTEST_SKIP() << "set QUARN_SCREENS_DIR to write the pictures";
        out = juce::File (folderName);
        out.createDirectory();
        browser->setLookAndFeel (&skin);

        star (13, "1");
        star (140, "1");
        browser->openBrowser (13, true);
        allSizes ("all");

        type ("house 124");
        allSizes ("search");

        browser->setPreview (true);
        position = 40.0f;
        browser->timerCallback();
        allSizes ("previewing");
        browser->setPreview (false);

        type ("");
        browser->favouritesButton.setToggleState (true, juce::sendNotificationSync);
        allSizes ("favourites");
        // Favourites are read on opening, so the folder is removed and the browser reopened; the
        // Favourites toggle stays on meanwhile.
        ASSERT_TRUE (folder.deleteRecursively());
        browser->close();
        browser->openBrowser (13, true);
        allSizes ("favourites-empty");
    }
} // namespace
} // namespace quarn::uitest
