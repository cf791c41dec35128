#pragma once
// Sounds of the plug-in's resources: read with libsndfile (AIFF, WAV …) and
// played once on the default audio output with Qt Multimedia. A machine
// without an audio output plays nothing, which is no error.

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Sound {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples; // interleaved
};

// The file's samples; nothing, with *error set, when libsndfile cannot read it.
std::optional<Sound> readSound(const std::filesystem::path& file, std::string* error);

class SoundPlayer final : public QObject {
public:
    explicit SoundPlayer(QObject* parent = nullptr) : QObject(parent) {}
    // Starts playing the file; an unreadable file is reported on standard error.
    void play(const std::filesystem::path& file);

private:
    std::map<std::filesystem::path, Sound> sounds_;
};

} // namespace platform
