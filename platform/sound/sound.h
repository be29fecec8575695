// Sound cues: the multimedia call that plays a wave file by its bare name,
// on the desktop's event-sound library.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace platform {

inline constexpr std::uint32_t SND_SYNC = 0x0000;
inline constexpr std::uint32_t SND_ASYNC = 0x0001;
inline constexpr std::uint32_t SND_NODEFAULT = 0x0002;
inline constexpr std::uint32_t SND_FILENAME = 0x00020000;

// What plays the cues. The program has one; tests install their own.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays `name` (a bare file name) as PlaySound describes.
    virtual void Play(const QString& name, std::uint32_t flags) = 0;
};

// The player on the desktop's sound system (libcanberra).
std::shared_ptr<SoundPlayer> DesktopSoundPlayer();

// Installs the player used by PlaySound (nullptr restores the desktop's one).
void SetSoundPlayer(std::shared_ptr<SoundPlayer> player);

// Plays the sound file `name`. With SND_ASYNC the call returns at once;
// without it, when the sound has ended (the wait is bounded, so a lost sound
// server cannot hang the caller). A new cue cuts off one still playing. A
// file that cannot be found or played is replaced by the desktop's default
// sound unless SND_NODEFAULT is given. A bare name is looked up in the
// program's data folder (see SoundSearchPath), then in the working folder.
// The result is true; a cue never reports a failure. `module` is unused.
bool PlaySound(const QString& name, const void* module, std::uint32_t flags);

// The folders a bare sound name is looked up in, in order.
QStringList SoundSearchPath();
// The file a bare name resolves to, or an empty string when there is none.
QString ResolveSoundFile(const QString& name);

} // namespace platform
