#pragma once

namespace quarn
{
class Processor;
class ProgramCatalogue;

// The factory master level (dB) of programs 0..12.
float factoryMasterLevel (int program) noexcept;

// A host program change: every parameter back to its default, recording off,
// the program's pattern in place (keeping the clock and MIDI modes), then the
// program's levels, pans, tempo and effects, and for a groove its own mix.
// Every parameter change is host-notified. Programs outside the catalogue
// are ignored.
void changeProgram (Processor& processor, const ProgramCatalogue& catalogue, int program);
} // namespace quarn
