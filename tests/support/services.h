// Stand-ins for the program's outside services in tests: a sound player,
// a message box and a save dialog that record what they were asked (the
// dialog answers as the test says), installed for a scope.
#pragma once

#include "platform/base/events.h"
#include "platform/base/services.h"
#include "platform/base/shell.h"
#include "platform/sound/sound.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/msgbox.h"

#include <QList>
#include <QUrl>

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace testsupport {

struct Cue {
    QString name;
    platform::Playback playback;
    bool operator==(const Cue&) const = default;
};

class SoundRecorder : public platform::SoundPlayer {
public:
    std::vector<Cue> cues;
    // Runs at each cue, after it is recorded.
    std::function<void(const Cue&)> onCue;
    void Play(const QString& name, platform::Playback playback) override
    {
        cues.push_back({name, playback});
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
};

class MessageBoxRecorder : public platform::MessageBoxService {
public:
    std::vector<Box> boxes;
    // Runs at each box, after it is recorded (the box is "open" meanwhile).
    std::function<void(const Box&)> onBox;
    void Show(QWidget* owner, const QString& text, const QString& caption) override
    {
        boxes.push_back({owner, text, caption});
        if (onBox)
            onBox(boxes.back());
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const Box& box : boxes)
            texts << box.text;
        return texts;
    }
    // The texts shown since the last call.
    QStringList Take()
    {
        const QStringList texts = Texts();
        boxes.clear();
        return texts;
    }
};

// Save dialogs answered without a window: each gives the next of `answers`
// (none left: the user cancels).
class SaveDialogAnswers : public platform::FileDialogService {
public:
    std::vector<platform::SaveDialogRequest> requests;
    std::vector<QWidget*> owners;
    std::deque<platform::SaveDialogAnswer> answers;
    // Runs at each dialog, after it is recorded (the dialog is "open" meanwhile).
    std::function<void(const platform::SaveDialogRequest&)> onDialog;
    std::optional<platform::SaveDialogAnswer> Save(QWidget* owner, const platform::SaveDialogRequest& request) override
    {
        requests.push_back(request);
        owners.push_back(owner);
        if (onDialog)
            onDialog(requests.back());
        if (answers.empty())
            return std::nullopt;
        const platform::SaveDialogAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// The errors that left event handlers, by their messages.
class ErrorRecorder : public platform::ErrorHandler {
public:
    QStringList messages;
    // Runs at each error, after it is recorded.
    std::function<void(const QString&)> onError;
    void Handle(const platform::Exception& error) override
    {
        messages.append(error.Message());
        if (onError)
            onError(messages.back());
    }
};

// The web addresses handed to the desktop; none is opened.
class UrlRecorder : public platform::UrlOpener {
public:
    QList<QUrl> urls;
    // What the desktop answers.
    bool taken = true;
    bool Open(const QUrl& url) override
    {
        urls.append(url);
        return taken;
    }
};

class BeepCounter : public platform::Beeper {
public:
    int beeps = 0;
    void Beep() override { ++beeps; }
};

// A recorder of type T put in force for the holder's lifetime.
template <class Interface, class Recorder>
class Recorded {
public:
    Recorded() = default;
    Recorded(const Recorded&) = delete;
    Recorded& operator=(const Recorded&) = delete;
    Recorder* operator->() const { return recorder.get(); }
    Recorder& operator*() const { return *recorder; }
    const std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();

private:
    platform::ServiceOverride<Interface> override_{recorder};
};
using RecordedErrors = Recorded<platform::ErrorHandler, ErrorRecorder>;
using RecordedUrls = Recorded<platform::UrlOpener, UrlRecorder>;
using RecordedBeeps = Recorded<platform::Beeper, BeepCounter>;
using RecordedCues = Recorded<platform::SoundPlayer, SoundRecorder>;
using RecordedMessageBoxes = Recorded<platform::MessageBoxService, MessageBoxRecorder>;
using RecordedSaveDialogs = Recorded<platform::FileDialogService, SaveDialogAnswers>;

// Installs a recording sound player, message box and save dialog until
// destroyed.
class RecordedServices {
    RecordedCues cues_;
    RecordedMessageBoxes boxes_;
    RecordedSaveDialogs saveDialogs_;

public:
    RecordedServices() = default;
    RecordedServices(const RecordedServices&) = delete;
    RecordedServices& operator=(const RecordedServices&) = delete;

    const std::shared_ptr<SoundRecorder> sound = cues_.recorder;
    const std::shared_ptr<MessageBoxRecorder> messageBoxes = boxes_.recorder;
    const std::shared_ptr<SaveDialogAnswers> saveDialogs = saveDialogs_.recorder;

    // The recorder's boxes and its hook, by their short names.
    std::vector<Box>& boxes = messageBoxes->boxes;
    std::function<void(const Box&)>& onBox = messageBoxes->onBox;

    QStringList BoxTexts() const { return messageBoxes->Texts(); }
    QStringList CueNames() const { return sound->Names(); }
};

} // namespace testsupport
