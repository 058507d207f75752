#include "ui/platform/audio.h"

#include "ui/platform/file_checks.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <utility>

namespace orvanel::ui {

namespace {

AudioPlayer::Hook& hookSlot() {
    static AudioPlayer::Hook hook;
    return hook;
}

}  // namespace

AudioPlayer& AudioPlayer::instance() {
    static AudioPlayer* player = new AudioPlayer();  // lives until the program ends
    return *player;
}

AudioPlayer::Hook AudioPlayer::setHook(Hook hook) {
    Hook previous = std::move(hookSlot());
    hookSlot() = std::move(hook);
    return previous;
}

void AudioPlayer::makePlayer() {
    if (player_) return;
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(this);
    player_->setAudioOutput(output_);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) ended();
        else if (status == QMediaPlayer::InvalidMedia) failedToPlay();
    });
    connect(player_, &QMediaPlayer::errorOccurred, this, [this] { failedToPlay(); });
}

void AudioPlayer::play(const QUrl& source) {
    source_ = source;
    playing_ = true;
    if (const Hook& hook = hookSlot()) {
        hook(QStringLiteral("play"), source);
        return;
    }
    // Without a sound output the player may report nothing (a local recording then plays to no
    // one and ends at once): the failure is said at once, as the player's own reports are.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        if (player_) player_->stop();
        QTimer::singleShot(0, this, [this, source] {
            if (playing_ && source_ == source) failedToPlay();
        });
        return;
    }
    makePlayer();
    player_->stop();
    player_->setSource(source);
    player_->play();
}

void AudioPlayer::stop() {
    const bool was = std::exchange(playing_, false);
    if (const Hook& hook = hookSlot()) {
        if (was) hook(QStringLiteral("stop"), source_);
        return;
    }
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
    }
}

void AudioPlayer::failedToPlay() {
    if (!playing_) return;
    emit failed(source_);
    ended();
}

QString AudioPlayer::failureText(const QUrl& source) {
    const QString shown = source.isLocalFile() ? shownPath(source.toLocalFile()) : source.toDisplayString();
    if (QMediaDevices::audioOutputs().isEmpty())
        return QStringLiteral("« %1 » n'a pas pu être joué : aucune sortie son n'est disponible.").arg(shown);
    return QStringLiteral("« %1 » n'a pas pu être joué : le lecteur de sons ne peut pas le lire.").arg(shown);
}

void AudioPlayer::ended() {
    if (!std::exchange(playing_, false)) return;
    emit finished();
}

}  // namespace orvanel::ui
