// The program's one sound player: a local recording or an online address plays out of sight
// until it ends, is stopped, or another one replaces it. A test installs a hook that records
// each play and stop instead, so no sound device is needed.
#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

class QAudioOutput;
class QMediaPlayer;

namespace orvanel::ui {

class AudioPlayer : public QObject {
    Q_OBJECT
public:
    static AudioPlayer& instance();

    // Plays the source, replacing whatever was playing.
    void play(const QUrl& source);
    // Ends the sound; nothing when nothing plays.
    void stop();
    bool isPlaying() const { return playing_; }
    const QUrl& source() const { return source_; }

    // The recording came to its end or could not be played (the media player's report; a test
    // calls it to play the end of a recording).
    void ended();
    // The recording could not be played (no sound output, a source the player cannot read):
    // the media player's report; a test calls it to play a failure.
    void failedToPlay();
    // What the user is told when a source could not be played.
    static QString failureText(const QUrl& source);

    // What a hook is told: "play" with the source, or "stop".
    using Hook = std::function<void(const QString& action, const QUrl& source)>;
    // Installs (or, with an empty function, removes) the hook; returns the previous one.
    static Hook setHook(Hook hook);

signals:
    // The sound ended by itself (not when stopped or replaced).
    void finished();
    // The source could not be played; finished() follows.
    void failed(const QUrl& source);

private:
    AudioPlayer() = default;
    void makePlayer();

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    QUrl source_;
    bool playing_ = false;
};

}  // namespace orvanel::ui
