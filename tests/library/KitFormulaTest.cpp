#include "KitFormula.h"
#include "library/SynthesisedKits.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;
namespace o = quarn::originals;

std::vector<float> rawRender (int a, int k, int j)
{
    o::Renderer renderer (k, j, 1u << a);
    std::vector<float> out ((size_t) renderer.length());
    for (int i = 0; i < renderer.length(); i += o::Renderer::blockSize)
    {
        float* targets[o::sourceCount] = {};
        targets[a] = out.data() + i;
        renderer.render (std::min (o::Renderer::blockSize, renderer.length() - i), targets);
    }
    return out;
}

// The block renderer with its own maths against the formula written out
// with the maths library: every one of the 288 sounds, sample by sample. At
// most one sample in a million may differ, and then by one step of a float.
TEST (KitFormula, EverySoundMatchesTheFormulaWrittenWithTheMathsLibrary)
{
    size_t samples = 0, differing = 0;
    for (int a = 0; a < o::sourceCount; ++a)
        for (int j = 0; j < o::kitCount; ++j)
            for (int k = 0; k < o::instrumentCount; ++k)
            {
                const auto expected = reference::kitFormula (a, k, j);
                const auto actual = rawRender (a, k, j);
                ASSERT_EQ (actual.size(), expected.size());
                for (size_t i = 0; i < actual.size(); ++i)
                {
                    if (actual[i] == expected[i])
                        continue;
                    ++differing;
                    const auto step = std::nextafter (std::abs (expected[i]), 1.0f) - std::abs (expected[i]);
                    EXPECT_LE (std::abs (actual[i] - expected[i]), step) << a << " " << j << " " << k << " at " << i;
                }
                samples += actual.size();
            }
    EXPECT_GT (samples, 9000000u);
    EXPECT_LE (differing * 1000000, samples);
}
} // namespace
