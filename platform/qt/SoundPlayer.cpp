/*
 * Reads sound files into 16-bit samples and plays them without blocking the caller. play() keeps
 * each file it could read in sounds_, so the disk is read once per path, while a failed file is
 * tried again at the next call. Every playback has its own buffer and sink, so sounds can overlap.
 */
#include "platform/qt/SoundPlayer.h"

#include <sndfile.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <iostream>

namespace platform {

std::optional<Sound> readSound(const std::filesystem::path& file, std::string* error) {
    SF_INFO info{};
    SNDFILE* handle = sf_open(file.c_str(), SFM_READ, &info);
    if (!handle) {
        // The reason for a failed open is asked for with a null handle, as there is none to ask
        // about.
        if (error)
            *error = file.string() + ": " + sf_strerror(nullptr);
        return std::nullopt;
    }
    Sound sound;
    sound.rate = info.samplerate;
    sound.channels = info.channels;
    sound.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t read = sf_readf_short(handle, sound.samples.data(), info.frames);
    // Fewer frames may be read than the header announced, so the tail is cut: 900 stereo frames
    // leave 1800 samples.
    sound.samples.resize(static_cast<std::size_t>(read * info.channels));
    sf_close(handle);
    return sound;
}

void SoundPlayer::play(const std::filesystem::path& file) {
    auto found = sounds_.find(file);
    if (found == sounds_.end()) {
        std::string error;
        std::optional<Sound> sound = readSound(file, &error);
        if (!sound) {
            std::cerr << "ovrettes-atelier: " << error << "\n";
            return;
        }
        found = sounds_.emplace(file, std::move(*sound)).first;
    }
    const Sound& sound = found->second;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(sound.rate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format) || sound.samples.empty())
        return;
    auto* buffer = new QBuffer(this);
    // The buffer takes a copy of the bytes, so playback does not depend on the cached sound.
    buffer->setData(reinterpret_cast<const char*>(sound.samples.data()),
                    static_cast<qsizetype>(sound.samples.size() * sizeof(std::int16_t)));
    buffer->open(QIODevice::ReadOnly);
    auto* sink = new QAudioSink(device, format, this);
    connect(sink, &QAudioSink::stateChanged, this, [sink, buffer](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            // Disconnecting first matters: stop() changes the state again and would re-enter this
            // handler. Deletion is deferred because the sink is still emitting its signal.
            sink->disconnect();
            sink->stop();
            sink->deleteLater();
            buffer->deleteLater();
        }
    });
    sink->start(buffer);
}

} // namespace platform
