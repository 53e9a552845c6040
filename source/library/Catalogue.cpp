#include "library/Catalogue.h"

#include "library/CatalogueDocuments.h"
#include "library/EmbeddedResources.h"
#include "library/ParallelJobs.h"
#include "library/SynthesisedKits.h"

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
    // document parses, the renders and the entry decodes. Each writes only
    // its own slot, so positions and buffers match a sequential build.
    struct BuildJobs
    {
        BuildJobs (const CatalogueSources& s) : sources (s), archives (s.archives) {}

        size_t count() const { return documentCount + rendered.size() + decoded.size(); }

        void run (size_t i)
        {
            if (i < documentCount)
                return parse ((int) i);
            i -= documentCount;
            if (i < rendered.size())
                return render ((int) i);
            i -= rendered.size();
            decoded[i] = archives.decode (i);
        }

        void parse (int document)
        {
            const juce::String* texts[] = { &sources.acoustic, &sources.expansion, &sources.design, &sources.timbres };
            documents[document] = juce::JSON::parse (*texts[document]);
        }

        void render (int position)
        {
            const auto source = position / (originals::kitCount * originals::instrumentCount);
            const auto kit = position / originals::instrumentCount % originals::kitCount;
            const auto instrument = position % originals::instrumentCount;
            rendered[(size_t) position] = synthesiseOriginalSound (source, instrument, kit);
        }

        const CatalogueSources& sources;
        const ArchiveSet archives;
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
