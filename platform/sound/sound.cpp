#include "platform/sound/sound.h"

#include "platform/base/datafiles.h"

#include <QDir>
#include <QFileInfo>

#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

namespace {

// libcanberra plays on a thread of its own: a connection to the sound server
// is made on the first cue and may take its time, which an asynchronous cue
// must not wait for. So one worker thread owns the context; PlaySound hands it
// the newest request and waits only for a synchronous one, with a bound.
class CanberraPlayer final : public SoundPlayer {
public:
    ~CanberraPlayer() override
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (worker_.joinable())
            worker_.join();
    }

    void Play(const QString& name, Playback playback) override
    {
        Request request{ResolveSoundFile(name), 0};
        std::unique_lock lock(mutex_);
        if (!worker_.joinable())
            worker_ = std::thread([this] { Work(); });
        request.serial = ++lastSerial_;
        pending_ = std::move(request);
        wake_.notify_all();
        if (playback == Playback::Async)
            return;
        const std::uint64_t serial = lastSerial_;
        finished_.wait_for(lock, kLongestWait, [&] { return finishedSerial_ >= serial || stopping_; });
    }

private:
    // Also the bound on a synchronous cue: the longest the caller is held.
    static constexpr std::chrono::seconds kLongestWait{10};

    struct Request {
        QString path; // empty when the name resolves to no file
        std::uint64_t serial;
    };

    void Work()
    {
        ca_context* context = nullptr;
        bool opened = false;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || pending_.has_value(); });
            if (stopping_)
                break;
            Request request = std::move(*pending_);
            pending_.reset();
            lock.unlock();

            const auto openContext = [&] {
                if (!context && ca_context_create(&context) == CA_SUCCESS) {
                    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "rysownik tarcz", CA_PROP_APPLICATION_ID,
                                            "rysownik-tarcz", nullptr);
                    // The sound server's client library only: with no server
                    // it fails quietly, where the raw device backend would
                    // fill the terminal with its warnings on a machine
                    // without a sound card.
                    ca_context_set_driver(context, "pulse");
                }
                // A server that was not there may have come since.
                if (context && !opened)
                    opened = ca_context_open(context) == CA_SUCCESS;
            };
            openContext();
            if (opened) {
                if (startedSerial_ != 0)
                    ca_context_cancel(context, CueId(startedSerial_));
                const int result = Start(context, request);
                // A context whose server went away (or restarted) stays dead
                // for good; a new one reaches the server that is there now.
                if (result == CA_ERROR_STATE || result == CA_ERROR_DISCONNECTED) {
                    ca_context_destroy(context);
                    context = nullptr;
                    opened = false;
                    openContext();
                    if (opened)
                        Start(context, request);
                }
            }
            lock.lock();
            // Whatever happened, the request is over for a waiting caller
            // once it has been started and has ended, or failed to start.
            if (!opened || startFailed_)
                Finish(request.serial);
        }
        lock.unlock();
        if (context)
            ca_context_destroy(context);
    }

    static std::uint32_t CueId(std::uint64_t serial) { return static_cast<std::uint32_t>(serial); }

    // Starts the request's sound, the default sound in place of a file that
    // cannot be played; gives libcanberra's answer to the last attempt.
    int Start(ca_context* context, const Request& request)
    {
        {
            std::lock_guard lock(mutex_);
            startedSerial_ = request.serial;
            startFailed_ = false;
        }
        int result = CA_ERROR_NOTFOUND;
        if (!request.path.isEmpty())
            result = PlayProps(context, request.serial, CA_PROP_MEDIA_FILENAME, request.path);
        if (result != CA_SUCCESS)
            result = PlayProps(context, request.serial, CA_PROP_EVENT_ID, QStringLiteral("bell"));
        if (result != CA_SUCCESS) {
            std::lock_guard lock(mutex_);
            startFailed_ = true;
        }
        return result;
    }

    int PlayProps(ca_context* context, std::uint64_t serial, const char* key, const QString& value)
    {
        ca_proplist* props = nullptr;
        if (ca_proplist_create(&props) != CA_SUCCESS)
            return CA_ERROR_OOM;
        ca_proplist_sets(props, key, value.toLocal8Bit().constData());
        const int result = ca_context_play_full(context, CueId(serial), props, &CanberraPlayer::Finished, this);
        ca_proplist_destroy(props);
        return result;
    }

    // Called by libcanberra, on any thread and perhaps inside the play call
    // itself, when a sound ends, fails or is cut off by the next cue.
    static void Finished(ca_context*, std::uint32_t id, int, void* userdata)
    {
        auto* player = static_cast<CanberraPlayer*>(userdata);
        std::lock_guard lock(player->mutex_);
        if (id == CueId(player->startedSerial_))
            player->Finish(player->startedSerial_);
    }

    void Finish(std::uint64_t serial) // with mutex_ held
    {
        if (serial > finishedSerial_)
            finishedSerial_ = serial;
        finished_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::optional<Request> pending_;
    std::uint64_t lastSerial_ = 0;
    std::uint64_t finishedSerial_ = 0;
    std::uint64_t startedSerial_ = 0;
    bool startFailed_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace

template <>
std::shared_ptr<SoundPlayer> DefaultService<SoundPlayer>()
{
    static const std::shared_ptr<SoundPlayer> player = std::make_shared<CanberraPlayer>();
    return player;
}

QStringList SoundSearchPath() { return DataFolders(); }

QString ResolveSoundFile(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (name.contains(QLatin1Char('/'))) {
        const QFileInfo file(name);
        return file.isFile() ? file.absoluteFilePath() : QString();
    }
    for (const QString& dir : SoundSearchPath()) {
        const QFileInfo file(QDir(dir).filePath(name));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

void PlaySound(const QString& name, Playback playback) { CurrentService<SoundPlayer>()->Play(name, playback); }

} // namespace platform
