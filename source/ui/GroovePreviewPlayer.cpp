#include "ui/GroovePreviewPlayer.h"

#include "core/Processor.h"

namespace quarn
{
GroovePreviewPlayer::GroovePreviewPlayer (Processor& mainProcessor, Factory makePlayer)
    : main (mainProcessor), factory (std::move (makePlayer))
{
    if (factory == nullptr)
        factory = [] (Processor& m) { return std::make_unique<Processor> (m.getBankReference()); };
}

GroovePreviewPlayer::~GroovePreviewPlayer()
{
    close();
}

void GroovePreviewPlayer::detach()
{
    // Waits for a block that is rendering the player to finish.
    main.setGroovePreview (nullptr);
}

void GroovePreviewPlayer::preview (int newProgram)
{
    detach();
    program = newProgram;
    if (newProgram < 0)
        return;
    if (player == nullptr)
        player = factory (main);

    player->setCurrentProgram (newProgram);
    const double rate = main.getSampleRate();
    // A main processor that was never given a rate renders nothing yet; the
    // position poll starts the preview once it has one.
    if (rate <= 0.0)
        return;
    player->setRateAndBufferSizeDetails (rate, blockSize);
    player->prepareToPlay (rate, blockSize);
    player->play();
    main.setGroovePreview (player.get());
}

float GroovePreviewPlayer::position()
{
    if (player == nullptr)
        return -1.0f;
    if (program >= 0 && player->getSampleRate() != main.getSampleRate())
        preview (program);
    return player->display().displayPosition.load();
}

void GroovePreviewPlayer::close()
{
    detach();
    player.reset();
    program = -1;
}
} // namespace quarn
