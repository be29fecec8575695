// Sound cues: the multimedia call that plays a wave file by its bare name,
// on the desktop's event-sound library.
#pragma once

#include "platform/base/services.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

// Whether a cue's call returns at once or when the sound has ended.
enum class Playback { Async, ToTheEnd };

// What plays the cues (a service: see services.h). The default is the
// desktop's sound system (libcanberra).
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays `name` (a bare file name) as PlaySound describes.
    virtual void Play(const QString& name, Playback playback) = 0;
};
template <>
std::shared_ptr<SoundPlayer> DefaultService<SoundPlayer>();

// Plays the sound file `name`. Asynchronously the call returns at once;
// otherwise when the sound has ended (the wait is bounded, so a lost sound
// server cannot hang the caller). A new cue cuts off one still playing. A
// file that cannot be found or played is replaced by the desktop's default
// sound. A bare name is looked up in the program's data folder (see
// SoundSearchPath), then in the working folder. A cue never reports a
// failure.
void PlaySound(const QString& name, Playback playback);

// The folders a bare sound name is looked up in, in order: the program's
// data folders (platform/base/datafiles.h).
QStringList SoundSearchPath();
// The file a bare name resolves to, or an empty string when there is none.
QString ResolveSoundFile(const QString& name);

} // namespace platform
