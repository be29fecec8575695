// Stand-ins for the program's outside services in tests: a sound player and
// a message box that record what they were asked, installed for a scope.
#pragma once

#include "platform/widgets/msgbox.h"
#include "platform/sound/sound.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

struct Cue {
    QString name;
    std::uint32_t flags;
    bool operator==(const Cue&) const = default;
};

class SoundRecorder : public platform::SoundPlayer {
public:
    std::vector<Cue> cues;
    // Runs at each cue, after it is recorded.
    std::function<void(const Cue&)> onCue;
    void Play(const QString& name, std::uint32_t flags) override
    {
        cues.push_back({name, flags});
        if (onCue)
            onCue(cues.back());
    }
    // The names of the cues played, in order.
    QStringList Names() const
    {
        QStringList names;
        for (const Cue& cue : cues)
            names << cue.name;
        return names;
    }
};

struct Box {
    QWidget* owner;
    QString text;
    QString caption;
    std::uint32_t flags;
};

// Installs a recording sound player and message box until destroyed.
class RecordedServices {
public:
    RecordedServices() : sound(std::make_shared<SoundRecorder>())
    {
        platform::SetSoundPlayer(sound);
        platform::SetMessageBoxService([this](QWidget* owner, const QString& text, const QString& caption, std::uint32_t flags) {
            boxes.push_back({owner, text, caption, flags});
            if (onBox)
                onBox(boxes.back());
            return platform::IDOK;
        });
    }
    ~RecordedServices()
    {
        platform::SetSoundPlayer(nullptr);
        platform::SetMessageBoxService({});
    }
    RecordedServices(const RecordedServices&) = delete;
    RecordedServices& operator=(const RecordedServices&) = delete;

    std::shared_ptr<SoundRecorder> sound;
    std::vector<Box> boxes;
    std::function<void(const Box&)> onBox;

    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const Box& box : boxes)
            texts << box.text;
        return texts;
    }

    QStringList CueNames() const { return sound->Names(); }
};

} // namespace testsupport
