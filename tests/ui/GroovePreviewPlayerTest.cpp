/*
 * Checks that a preview player is mixed into a running main processor and can be switched,
 * restarted and removed while that processor renders. RenderingThread plays the part of the host's
 * audio thread, and the test body makes the control calls: preview() starts or switches,
 * preview(-1) detaches but keeps the player, and close() detaches and destroys it. position() also
 * serves as the poll that picks up a changed sample rate.
 */
#include "ui/GroovePreviewPlayer.h"

#include "PreviewProbe.h"
#include "RenderingThread.h"
#include "core/Processor.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;
using quarntest::ProbePlayer;
using quarntest::RenderingThread;

struct GroovePreviewPlayerTest : ::testing::Test
{
    GroovePreviewPlayerTest()
    {
        main.setRateAndBufferSizeDetails (48000.0, 512);
        main.prepareToPlay (48000.0, 512);
    }

    GroovePreviewPlayer::Factory probes() { return probe.factory(); }

    Processor main;
    quarntest::PreviewProbe probe;
    // These references are bound to members of probe, so probe has to stay declared before them.
    RenderingThread*& host = probe.host;
    std::atomic<int>& renders = probe.renders;
    std::atomic<bool>& renderedWhileDying = probe.renderedWhileDying;
    int& made = probe.made;
};

TEST_F (GroovePreviewPlayerTest, PlaysTheProgramAtTheMainRateWithoutTouchingTheMainPattern)
{
    const auto before = main.snapshot();
    GroovePreviewPlayer preview (main);
    RenderingThread thread (main, 512);
    EXPECT_EQ (preview.position(), -1.0f);   // no player yet
    EXPECT_TRUE (thread.silentAfter (2, 8)); // the main pattern is stopped

    preview.preview (13);
    auto* player = preview.getPlayer();
    ASSERT_NE (player, nullptr);
    EXPECT_EQ (player->getSampleRate(), 48000.0);
    EXPECT_EQ (player->getBlockSize(), GroovePreviewPlayer::blockSize);
    EXPECT_TRUE (player->transport().playing.load());
    EXPECT_EQ (player->snapshot().program, 13);
    // The main transport is stopped, so the sound can only come from the preview player.
    EXPECT_TRUE (thread.soundsWithin (400)); // the main processor mixes the groove in
    EXPECT_GE (preview.position(), 0.0f);

    const auto after = main.snapshot();
    EXPECT_EQ (after.program, before.program);
    EXPECT_EQ (after.tracks, before.tracks);
    EXPECT_FALSE (main.transport().playing.load());
}

TEST_F (GroovePreviewPlayerTest, SwitchingKeepsOnePlayerAndANegativeProgramDetaches)
{
    GroovePreviewPlayer preview (main, probes());
    RenderingThread thread (main, 512);
    host = &thread;
    preview.preview (13);
    preview.preview (268);
    // The second preview loads 268 into the player made for 13; one player per program would count
    // 2.
    EXPECT_EQ (made, 1);
    EXPECT_EQ (preview.getPlayer()->snapshot().program, 268);
    EXPECT_TRUE (thread.soundsWithin (400));

    preview.preview (-1);
    EXPECT_TRUE (preview.hasPlayer());
    // The count is read after preview(-1) has returned, so the detach has to be complete by then.
    const int renderedThen = renders.load();
    EXPECT_TRUE (thread.silentAfter (4, 8));
    EXPECT_EQ (renders.load(), renderedThen); // detached: the main thread no longer renders it
    // thread was declared after preview and is destroyed before it, so host must not still point
    // at it when the player goes.
    host = nullptr;
}

TEST_F (GroovePreviewPlayerTest, ARateChangeRestartsThePreviewAtTheNewRate)
{
    GroovePreviewPlayer preview (main);
    auto thread = std::make_unique<RenderingThread> (main, 512);
    preview.preview (13);
    ASSERT_TRUE (thread->soundsWithin (400));

    // The host prepares the main processor again at another rate.
    thread->stop();
    // The main processor must not render while it is being prepared, so the old thread is stopped
    // first and a new one started afterwards.
    main.setRateAndBufferSizeDetails (44100.0, 512);
    main.prepareToPlay (44100.0, 512);
    thread = std::make_unique<RenderingThread> (main, 512);
    EXPECT_TRUE (thread->silentAfter (2, 8)); // a player at another rate is not heard

    // The new rate is noticed in this call: program 13 runs again at 44100 without another
    // preview(13).
    preview.position();
    EXPECT_EQ (preview.getPlayer()->getSampleRate(), 44100.0);
    EXPECT_EQ (preview.currentProgram(), 13);
    EXPECT_TRUE (thread->soundsWithin (400));
}

TEST_F (GroovePreviewPlayerTest, AMainProcessorWithoutARateStartsThePreviewOnceItHasOne)
{
    Processor unprepared;
    GroovePreviewPlayer preview (unprepared);
    preview.preview (13);
    ASSERT_TRUE (preview.hasPlayer());
    EXPECT_EQ (preview.getPlayer()->getSampleRate(), 0.0);

    unprepared.setRateAndBufferSizeDetails (48000.0, 512);
    unprepared.prepareToPlay (48000.0, 512);
    RenderingThread thread (unprepared, 512);
    preview.position();
    EXPECT_EQ (preview.getPlayer()->getSampleRate(), 48000.0);
    EXPECT_TRUE (thread.soundsWithin (400));
}

TEST_F (GroovePreviewPlayerTest, ClosingDetachesBeforeThePlayerIsDestroyed)
{
    GroovePreviewPlayer preview (main, probes());
    RenderingThread thread (main, 512);
    host = &thread;
    preview.preview (13);
    ASSERT_TRUE (thread.soundsWithin (400));
    preview.close();
    EXPECT_FALSE (preview.hasPlayer());
    EXPECT_FALSE (renderedWhileDying.load());
    EXPECT_TRUE (thread.silentAfter (4, 8));
    EXPECT_EQ (preview.position(), -1.0f);

    preview.preview (14); // a later preview makes a new player
    EXPECT_EQ (made, 2);
    host = nullptr;
}

TEST_F (GroovePreviewPlayerTest, DestroyingThePlayerWhilePreviewingDetachesFirst)
{
    RenderingThread thread (main, 512);
    host = &thread;
    {
        // thread outlives this scope, so the main processor is still rendering while the
        // destructor runs.
        GroovePreviewPlayer preview (main, probes());
        preview.preview (13);
        ASSERT_TRUE (thread.soundsWithin (400));
    }
    EXPECT_FALSE (renderedWhileDying.load());
    EXPECT_TRUE (thread.silentAfter (4, 8));
    host = nullptr;
}
} // namespace
