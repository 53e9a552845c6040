#pragma once

#include <functional>
#include <memory>

namespace quarn
{
class Processor;

// The groove browser's private second processor: it plays one program at its
// own tempo and the main processor mixes it in place of its own output. The
// main audio thread renders it, so it is only ever touched while detached:
// every call detaches first, and destruction detaches before anything else.
// Message thread only.
class GroovePreviewPlayer
{
public:
    using Factory = std::function<std::unique_ptr<Processor> (Processor& main)>;

    // The factory makes the player on the first preview (tests give their own;
    // by default it shares the main processor's catalogue).
    explicit GroovePreviewPlayer (Processor& main, Factory factory = {});
    ~GroovePreviewPlayer();

    // Plays a program (the player is created once and switched to it, prepared
    // at the main rate with 256-sample blocks, started and attached), or with
    // a negative program stays detached.
    void preview (int program);

    // The player's play position in steps, or -1 without a player. A player
    // whose rate no longer matches the main processor's is restarted first.
    float position();

    // Detaches and destroys the player.
    void close();

    bool hasPlayer() const noexcept { return player != nullptr; }
    Processor* getPlayer() const noexcept { return player.get(); }
    int currentProgram() const noexcept { return program; }

    static constexpr int blockSize = 256;

private:
    void detach();

    Processor& main;
    Factory factory;
    std::unique_ptr<Processor> player;
    int program = -1;
};
} // namespace quarn
