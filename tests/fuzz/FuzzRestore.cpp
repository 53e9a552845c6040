#include "FuzzSupport.h"

// Processor::restore on arbitrary bytes: all or nothing. A refused block
// leaves the pattern and every parameter as they were.
extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    quarnfuzz::sharedProcessor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& processor = quarnfuzz::sharedProcessor();

    const quarnfuzz::Fingerprint before (processor);
    if (processor.restore (data, (int) size))
        quarnfuzz::settle (processor);
    else
        quarnfuzz::check (quarnfuzz::Fingerprint (processor) == before, "a refused state changed the processor");
    return 0;
}
