/*
 * Carries out a host program change as a series of layers, each overwriting part of the one
 * before. changeProgram resets the parameters, installs the pattern, applies track and effect
 * defaults, and then adds either a groove's character and mix or the factory level and extras. The
 * order matters because the same parameter may be set several times and the last value stays. The
 * Processor methods at the end connect the host's program calls to this and to the catalogue.
 */
#include "core/HostPrograms.h"

#include "core/ParameterLayout.h"
#include "core/Processor.h"
#include "library/FactoryPrograms.h"
#include "library/Programs.h"

#include <algorithm>
#include <array>

namespace quarn
{
namespace
{
    constexpr std::array<float, factoryProgramCount> factoryMasterLevels { -4.0f, -3.2f, -2.7f, -2.1f, -3.2f,
                                                                           -1.0f, -3.2f, -1.0f, -3.8f, -2.5f,
                                                                           -2.4f, -4.6f, -3.0f };
    constexpr std::array<float, 6> firstVolumes { -3.0f, -3.0f, -6.0f, -5.0f, -5.0f, -5.0f };

    void set (Processor& p, const juce::String& id, float value)
    {
        p.setParameterNotifyingHost (id, value);
    }

    void set (Processor& p, const char* word, int trackNumber, float value)
    {
        p.setParameterNotifyingHost (params::trackId (word, trackNumber), value);
    }

    // Only parameters that differ from their default are set, which spares the host a notification
    // for each of the others. This pass matters because the later layers touch just some
    // parameters; a send raised by the previous program would otherwise remain.
    void resetParameters (Processor& p)
    {
        for (const auto& spec : params::table())
            if (const auto* value = p.getState().getRawParameterValue (spec.id);
                value != nullptr && value->load() != spec.defaultValue)
                set (p, spec.id, spec.defaultValue);
    }

    // The three modes are copied from the current pattern into the new one before the move
    // replaces it; after the move the old values would be gone.
    void installPattern (Processor& p, Sequence program)
    {
        p.edit (
            [&program] (Sequence& current) {
                program.host = current.host;
                program.midiOnly = current.midiOnly;
                program.padMidi = current.padMidi;
                current = std::move (program);
            },
            true);
    }

    void applyTrackDefaults (Processor& p, int tracks)
    {
        for (int n = 1; n <= 6; ++n)
        {
            set (p, "tune", n, 0.0f);
            set (p, "decay", n, n == 3 ? 76.0f : 88.0f);
            set (p, "volume", n, firstVolumes[(size_t) (n - 1)]);
        }
        // At least 16 tracks are panned even when the pattern has fewer. The six pans repeat:
        // track 9 uses index 8 % 6 = 2, which is -18.
        for (int n = 1; n <= std::max (16, tracks); ++n)
            set (p, "pan", n, params::panDefaults[(n - 1) % 6]);
    }

    // Programs other than 2, 8 and 10 get the same values as the parameter table's defaults. For a
    // groove, applyGrooveCharacter then replaces drive, driveMix, roomMix and tail.
    void applyEffectDefaults (Processor& p, int program)
    {
        set (p, "drive", program == 2 ? 39.0f : 22.0f);
        set (p, "tone", 62.0f);
        set (p, "driveMix", program == 8 ? 32.0f : 18.0f);
        set (p, "size", program == 10 ? 81.0f : 55.0f);
        set (p, "tail", program == 10 ? 2.36f : 1.15f);
        set (p, "roomMix", program == 10 ? 27.0f : 13.0f);
        set (p, "roomOn", 1.0f);
        set (p, "driveOn", 1.0f);
    }

    // The ambient test matches any genre containing that word in any case; the other names must
    // match exactly. No genre passes both this and isHard.
    bool isAiry (const Groove& g)
    {
        return g.genre.containsIgnoreCase ("ambient") || g.genre == "Field & Atmosphere" || g.genre == "Experimental"
            || g.genre == "Orchestral";
    }

    bool isHard (const Groove& g)
    {
        return g.genre == "Hard Techno" || g.genre == "Rave" || g.genre == "Industrial Techno"
            || (g.bank == "Genre bases" && g.genre == "Hardcore");
    }

    void applyGrooveCharacter (Processor& p, const Groove& g, int tracks)
    {
        const bool airy = isAiry (g), hard = isHard (g);
        set (p, "drive", hard ? 53.0f : 18.0f);
        set (p, "driveMix", hard ? 38.0f : 12.0f);
        set (p, "roomMix", airy ? 26.0f : 11.0f);
        set (p, "tail", airy ? 2.45f : 0.85f);
        if (! airy && ! hard)
            return;
        // A genre base sends its last track to both effects, while other grooves send track 5 to
        // the reverb and track 6 to the delay. With 12 tracks, an airy genre base sets toReverb12
        // to 48 and toDelay12 to 39.
        const bool genreBase = g.bank == "Genre bases";
        set (p, "toReverb", genreBase ? tracks : 5, airy ? 48.0f : 17.0f);
        set (p, "toDelay", genreBase ? tracks : 6, airy ? 39.0f : 13.0f);
    }

    // Must follow applyTrackDefaults, whose volumes it lowers: track 3 goes from -6 to -9 and
    // track 6 from -5 to -9 for the listed programs.
    void applyFactoryExtras (Processor& p, int program)
    {
        if (program == 10)
        {
            set (p, "toEcho", 4, 52.0f);
            set (p, "echoTime", 3.0f);
            set (p, "echoFeedback", 41.0f);
        }
        if (program == 0 || program == 1 || program == 2 || program == 3 || program == 4 || program == 8
            || program == 11 || program == 12)
            set (p, "volume", 3, -9.0f);
        if (program == 0 || program == 1 || program == 4 || program == 9)
            set (p, "volume", 6, -9.0f);
        if (program == 12)
        {
            set (p, "toEcho", 8, 62.0f);
            set (p, "toCrush", 4, 51.0f);
            set (p, "toRoom", 1, 14.0f);
            set (p, "volume", 7, -8.0f);
            set (p, "volume", 8, -12.0f);
        }
    }
} // namespace

float factoryMasterLevel (int program) noexcept
{
    // Out-of-range programs take the nearest entry: -1 gives program 0's -4.0.
    return factoryMasterLevels[(size_t) std::clamp (program, 0, factoryProgramCount - 1)];
}

void changeProgram (Processor& p, const ProgramCatalogue& catalogue, int program)
{
    if (program < 0 || program >= catalogue.count())
        return;

    resetParameters (p);
    p.setRecording (false);
    auto sequence = catalogue.buildSequence (program, p.getBank());
    // Read before the sequence is moved away, since the pan and groove steps still need the track
    // count.
    const int tracks = sequence.tracks;
    installPattern (p, std::move (sequence));

    applyTrackDefaults (p, tracks);
    set (p, "bpm", catalogue.tempo (program));
    applyEffectDefaults (p, program);
    if (const auto* groove = catalogue.groove (program))
    {
        applyGrooveCharacter (p, *groove, tracks);
        // The groove's own mix comes last so that it wins over the defaults and the character.
        for (const auto& [id, value] : groove->mix)
            set (p, id, value); // names that are no parameter are skipped
    }
    else
    {
        set (p, "master", factoryMasterLevel (program));
        applyFactoryExtras (p, program);
    }
}

// ---------------------------------------------------------------------------
// The host's program interface.

int Processor::getNumPrograms()
{
    return programCatalogue().count();
}

const juce::String Processor::getProgramName (int index)
{
    return programNames()[index];
}

int Processor::getCurrentProgram()
{
    // The number lives in the sequence itself, so replacing the sequence also replaces the current
    // program.
    return snapshot().program;
}

void Processor::setCurrentProgram (int index)
{
    // No range check is needed here because changeProgram ignores indices outside the catalogue.
    changeProgram (*this, programCatalogue(), index);
}
} // namespace quarn
