#include "library/Catalogue.h"

#include "library/CatalogueDocuments.h"
#include "library/EmbeddedResources.h"
#include "library/ParallelJobs.h"
#include "library/SynthesisedKits.h"

#include <algorithm>

namespace quarn
{
namespace
{
    enum Document
    {
        acoustic,
        expansion,
        design,
        timbres,
        documentCount
    };

    // Everything that takes time, done in one set of independent jobs: the
    // document parse, the renders and the entry decodes. Each writes only
    // its own slot, so positions and buffers match a sequential build.
    struct BuildJobs
    {
        BuildJobs (const CatalogueSources& s) : sources (s), archives (s.archives)
        {
            // The longest renders start first so that no core is left with one at the end.
            for (int j = 0; j < originals::kitCount; ++j)
                for (int k = 0; k < originals::instrumentCount; ++k)
                    renders.push_back ({ k, j });
            std::stable_sort (renders.begin(), renders.end(), [] (auto x, auto y) {
                return originals::length (0, x.first, x.second) > originals::length (0, y.first, y.second);
            });
        }

        size_t count() const { return 1 + renders.size() + decoded.size(); }

        void run (size_t i)
        {
            if (i == 0)
                return parseDocuments();
            i -= 1;
            if (i < renders.size())
                return render (renders[i].first, renders[i].second);
            i -= renders.size();
            decoded[i] = archives.decode (i);
        }

        // One job for all four: JUCE's parser takes a process-wide lock for
        // every key it reads, and parses on several threads would queue on it.
        void parseDocuments()
        {
            const juce::String* texts[] = { &sources.acoustic, &sources.expansion, &sources.design, &sources.timbres };
            for (int d = 0; d < documentCount; ++d)
                documents[d] = juce::JSON::parse (*texts[d]);
        }

        // The three sources of one kit instrument render together.
        void render (int instrument, int kit)
        {
            auto buffers = synthesiseOriginalSources (instrument, kit);
            for (int a = 0; a < originals::sourceCount; ++a)
                rendered[(size_t) originals::position (a, kit, instrument)] = std::move (buffers[(size_t) a]);
        }

        const CatalogueSources& sources;
        const ArchiveSet archives;
        std::vector<std::pair<int, int>> renders; // instrument, kit
        juce::var documents[documentCount];
        std::vector<std::vector<float>> rendered = std::vector<std::vector<float>> (originals::soundCount);
        std::vector<DecodedEntry> decoded = std::vector<DecodedEntry> (archives.entryCount());
    };

    void appendOriginals (Bank& bank, std::vector<std::vector<float>>& rendered)
    {
        for (int a = 0; a < originals::sourceCount; ++a)
            for (int j = 0; j < originals::kitCount; ++j)
                for (int k = 0; k < originals::instrumentCount; ++k)
                    bank.sounds.push_back (
                        originalSound (a, j, k, std::move (rendered[(size_t) originals::position (a, j, k)])));
    }

    juce::String embeddedText (const char* identifier)
    {
        size_t size = 0;
        const auto* data = resources::getNamed (identifier, size);
        return data == nullptr ? juce::String() : juce::String::fromUTF8 (static_cast<const char*> (data), (int) size);
    }
} // namespace

Bank buildBank (const CatalogueSources& sources)
{
    BuildJobs jobs (sources);
    runJobs (jobs.count(), [&jobs] (size_t i) { jobs.run (i); });

    Bank bank;
    appendOriginals (bank, jobs.rendered);
    auto table = jobs.archives.tableFrom (std::move (jobs.decoded));

    RemainingUses uses;
    countUses (jobs.documents[expansion], uses);
    countUses (jobs.documents[design], uses);
    appendDocumentSounds (bank, jobs.documents[acoustic], DocumentKind::acoustic, table, uses);
    appendDocumentSounds (bank, jobs.documents[expansion], DocumentKind::described, table, uses);
    appendDocumentSounds (bank, jobs.documents[design], DocumentKind::described, table, uses);
    applyTimbres (bank, jobs.documents[timbres]);
    indexNames (bank);
    return bank; // the sample table and the parsed documents are freed here
}

CatalogueSources embeddedCatalogueSources()
{
    CatalogueSources sources;
    for (int i = 0; i < resources::count(); ++i)
    {
        const auto resource = resources::at (i);
        if (resource.fileName != nullptr && juce::String (resource.fileName).endsWith (".zip"))
            sources.archives.push_back ({ resource.data, resource.size });
    }
    sources.acoustic = embeddedText ("acoustic_json");
    sources.expansion = embeddedText ("expansion_json");
    sources.design = embeddedText ("design_json");
    sources.timbres = embeddedText ("timbres_json");
    return sources;
}
} // namespace quarn
